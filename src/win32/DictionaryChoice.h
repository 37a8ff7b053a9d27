// Choosing the word list on Windows: the context menu of "Słownik" ("Wczytaj słownik z pliku…",
// also Ctrl+O, and "Zapomnij wybrany słownik" while a list is remembered), the file dialog, and a
// file dropped onto the window (the first of a drop). A chosen list is remembered and loaded as
// "Słownik" loads, once the event that chose it is handled. Nothing is chosen while long work
// runs, as the buttons take no press then.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <optional>
#include <string>

namespace wirdel::win32 {

class DictionaryChoice {
 public:
  // The file dialog, or a test's stand-in: the chosen file's path (UTF-8), or none.
  using Chooser = std::function<std::optional<std::string>(HWND owner)>;
  // Asks the model to load `path` (UTF-8) later.
  using Load = std::function<void(const std::string& path)>;

  DictionaryChoice(HWND window, Load load, std::function<bool()> accepting);

  // WM_CONTEXTMENU on "Słownik"; `screen` is -1, -1 from the keyboard.
  void ShowMenu(HWND slownik, POINT screen);
  void ChooseFromDialog();
  void TakeDrop(HDROP drop);

  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

 private:
  void Choose(const std::string& path);

  HWND window_;
  Load load_;
  std::function<bool()> accepting_;
  Chooser chooser_;
};

// The system's file dialog, opened in the player's own folder.
std::optional<std::string> AskForDictionaryFile(HWND owner);

}  // namespace wirdel::win32
