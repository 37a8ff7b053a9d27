// The word table's own commands: its context menu ("Znaczenie słowa…", "Kopiuj słowo", "Kopiuj
// wszystkie słowa"), a double click that looks the row's word up, and Ctrl+C for the selected
// word. The menu acts on the word it was opened for. An address is opened by the shell on the
// address alone, never through a command line; tests put their own opener in its place.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ListViewGrid.h"

namespace wirdel::win32 {

class WordTableMenu {
 public:
  using Opener = std::function<void(const std::wstring& address)>;

  WordTableMenu(HWND window, ListViewGrid& table, const int& totalScore);

  // WM_CONTEXTMENU on the table: at the pointer's row, or at the selected row from the keyboard
  // (`screen` is -1, -1 then).
  void ShowMenu(POINT screen);
  void LookUpRow(int item);
  void CopySelectedWord();

  void SetOpener(Opener opener) { opener_ = std::move(opener); }

 private:
  std::optional<std::string> WordOfItem(int item) const;
  void LookUp(const std::string& word);

  HWND window_;
  ListViewGrid& table_;
  const int& totalScore_;
  Opener opener_;
};

}  // namespace wirdel::win32
