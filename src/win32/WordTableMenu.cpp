/*
 * Runs the commands of the word table: looking a word up, copying one word and copying the whole
 * table. Each entry point first turns a list item into its word through WordOfItem, and does
 * nothing when there is none. Look-ups then go through WordLookupAddress to the replaceable
 * opener, and copies go to the clipboard as UTF-16.
 */
#include "WordTableMenu.h"

#include <commctrl.h>
#include <shellapi.h>

#include "Clipboard.h"
#include "RegistrySettings.h"
#include "WideText.h"
#include "WordLookupAddress.h"
#include "WordTableText.h"

namespace wirdel::win32 {

namespace {

// Numbered from 1, because TrackPopupMenu with TPM_RETURNCMD returns 0 when the menu is dismissed.
enum MenuCommand : UINT { LookUpCommand = 1, CopyWordCommand, CopyAllCommand };

void OpenInBrowser(const std::wstring& address) {
  ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Windows' own line ends, so the copied table pastes as lines everywhere.
std::wstring WithWindowsLineEnds(const std::wstring& text) {
  std::wstring result;
  for (const wchar_t c : text) {
    if (c == L'\n') result.push_back(L'\r');
    result.push_back(c);
  }
  return result;
}

int SelectedItem(HWND list) {
  return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

}  // namespace

// The table and the score are kept by reference, so both must outlive this object; the score is
// read at the moment of copying.
WordTableMenu::WordTableMenu(HWND window, ListViewGrid& table, const int& totalScore)
    : window_(window), table_(table), totalScore_(totalScore), opener_(OpenInBrowser) {}

std::optional<std::string> WordTableMenu::WordOfItem(int item) const {
  if (item < 0) return std::nullopt;
  // List items count from 0, but the table's words are asked for one row higher: item 0 is row 1.
  return game::ListedWordAt(table_, item + 1);
}

void WordTableMenu::ShowMenu(POINT screen) {
  HWND list = table_.Handle();
  int item;
  if (screen.x == -1 && screen.y == -1) {
    item = SelectedItem(list);
    RECT cell{};
    ListView_GetItemRect(list, item < 0 ? 0 : item, &cell, LVIR_LABEL);
    screen = {cell.left, cell.bottom};
    ClientToScreen(list, &screen);
  } else {
    LVHITTESTINFO hit{};
    hit.pt = screen;
    ScreenToClient(list, &hit.pt);
    item = ListView_HitTest(list, &hit);
  }
  // The word is copied before the menu opens. A click below the rows gives item -1, hence no word
  // and no menu.
  const std::optional<std::string> word = WordOfItem(item);
  if (!word) return;
  // A right click may land on another row than the selected one, so the selection is moved to show
  // which word the commands concern.
  ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, LookUpCommand, L"Znaczenie s\u0142owa\u2026");
  AppendMenuW(menu, MF_STRING, CopyWordCommand, L"Kopiuj s\u0142owo");
  AppendMenuW(menu, MF_STRING, CopyAllCommand, L"Kopiuj wszystkie s\u0142owa");
  const auto chosen =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       screen.x, screen.y, 0, window_, nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case LookUpCommand:
      return LookUp(*word);
    case CopyWordCommand:
      return CopyToClipboard(window_, Cp1250ToWide(*word));
    case CopyAllCommand:
      return CopyToClipboard(
          window_, WithWindowsLineEnds(Cp1250ToWide(game::WordTableText(table_, totalScore_))));
    default:
      return;
  }
}

void WordTableMenu::LookUpRow(int item) {
  if (const std::optional<std::string> word = WordOfItem(item)) LookUp(*word);
}

void WordTableMenu::CopySelectedWord() {
  if (const std::optional<std::string> word = WordOfItem(SelectedItem(table_.Handle()))) {
    CopyToClipboard(window_, Cp1250ToWide(*word));
  }
}

void WordTableMenu::LookUp(const std::string& word) {
  // A pattern that yields no acceptable address gives nullopt, and nothing is opened.
  if (const auto address = WordLookupAddress(settings::WordLookupUrlPattern(), word)) {
    opener_(*address);
  }
}

}  // namespace wirdel::win32
