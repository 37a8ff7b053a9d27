/*
 * Brings three ways of picking a word list, the context menu, the file dialog and a dropped file,
 * to the single point Choose, which remembers the path and asks for the load. The accepting_
 * callback is asked at each step that matters, because the answer can change while a menu or
 * dialog is open.
 */
#include "DictionaryChoice.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <vector>

#include "RegistrySettings.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

enum MenuCommand : UINT { LoadCommand = 1, ForgetCommand };

}  // namespace

DictionaryChoice::DictionaryChoice(HWND window, Load load, std::function<bool()> accepting)
    : window_(window),
      load_(std::move(load)),
      accepting_(std::move(accepting)),
      chooser_(AskForDictionaryFile) {
  DragAcceptFiles(window_, TRUE);
}

void DictionaryChoice::ShowMenu(HWND slownik, POINT screen) {
  if (screen.x == -1 && screen.y == -1) {
    RECT button;
    GetWindowRect(slownik, &button);
    screen = {button.left, button.bottom};
  }
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING | (accepting_() ? 0 : MF_GRAYED), LoadCommand,
              L"Wczytaj s\u0142ownik z pliku\u2026\tCtrl+O");
  if (!settings::ChosenDictionary().empty()) {
    AppendMenuW(menu, MF_STRING, ForgetCommand, L"Zapomnij wybrany s\u0142ownik");
  }
  // TPM_RETURNCMD gives the picked ID back here instead of sending WM_COMMAND. A dismissed menu
  // gives 0, which matches neither command.
  const auto chosen =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       screen.x, screen.y, 0, window_, nullptr));
  DestroyMenu(menu);
  if (chosen == LoadCommand) ChooseFromDialog();
  if (chosen == ForgetCommand) settings::ForgetDictionary();
}

void DictionaryChoice::ChooseFromDialog() {
  // Asked before the dialog opens, and again in Choose once it has closed.
  if (!accepting_()) return;
  if (const std::optional<std::string> path = chooser_(window_)) Choose(*path);
}

void DictionaryChoice::TakeDrop(HDROP drop) {
  std::wstring first;
  if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
    // The length reported leaves out the null, so a path of 9 characters needs room for 10; the
    // second resize trims it back to 9.
    first.resize(DragQueryFileW(drop, 0, nullptr, 0) + 1);
    first.resize(DragQueryFileW(drop, 0, first.data(), static_cast<UINT>(first.size())));
  }
  // Frees the drop's memory, so it comes after the last query, and also when the drop held no
  // file.
  DragFinish(drop);
  if (!first.empty()) Choose(WideToUtf8(first));
}

void DictionaryChoice::Choose(const std::string& path) {
  if (!accepting_()) return;
  settings::RememberDictionary(path);
  load_(path);
}

std::optional<std::string> AskForDictionaryFile(HWND owner) {
  std::vector<wchar_t> file(32768, L'\0');
  wchar_t home[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, home);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // Pairs of label and pattern, each ended by a null; the literal's own terminator supplies the
  // extra null that ends the list.
  dialog.lpstrFilter = L"Listy s\u0142\u00F3w (*.txt)\0*.txt\0Wszystkie pliki (*.*)\0*.*\0";
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = home;
  dialog.lpstrTitle = L"Wybierz s\u0142ownik";
  // OFN_NOCHANGEDIR keeps the current folder as it was, which matters because FindDictionaryFile
  // looks for the local list relative to it.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return WideToUtf8(file.data());
}

}  // namespace wirdel::win32
