// The game's context menu on Windows, on the board and the clock: a right click on either, or F10
// from any control. "Czas gry" and "Najkrótsze słowo" are remembered (RegistrySettings) as they
// are picked and taken by the next game, "Bez nazw własnych" by the next load; "Zakończ grę" (also
// Ctrl+E) ends the game. The clock's tooltip shows the options chosen, the length box's one says
// when the shortest word is longer than its length; other commands show theirs through the same
// tooltip control. An entry picked arrives as the window's
// WM_COMMAND, as any menu's does, so the window hands its commands here.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace wirdel::win32 {

class GameMenu {
 public:
  struct Commands {
    std::function<void()> optionsChosen;  // remembered, for the next game
    std::function<void()> finishGame;
  };

  // An entry other commands add, in a group of their own below the options.
  struct Entry {
    std::string text;  // Windows-1250, with "\t" and its shortcut's name if it has one
    std::function<void()> run;
    std::function<bool()> enabled = [] { return true; };
  };

  GameMenu(HWND window, HWND clock, HWND lengthBox, Commands commands);
  ~GameMenu();
  GameMenu(const GameMenu&) = delete;
  GameMenu& operator=(const GameMenu&) = delete;

  // At `screen`, or below the clock when it is -1, -1 (from the keyboard).
  void Show(POINT screen);
  // A WM_COMMAND's ID: false when it is none of the menu's entries.
  bool Take(int id);
  void ShowLengthNote(int maxWordLength);
  void AddGroup(std::vector<Entry> entries);
  // A tooltip of the window's own on `control`, which the menu's tooltips share.
  void ShowTip(HWND control, const std::wstring& text);

  // The menu itself, whose entries tests find by their texts.
  HMENU Handle() const { return menu_; }

 private:
  void Build();
  void ShowChosen();

  HWND window_;
  HWND clock_;
  HWND lengthBox_;
  Commands commands_;
  HMENU menu_;
  HWND tooltip_;
  std::vector<Entry> added_;
};

}  // namespace wirdel::win32
