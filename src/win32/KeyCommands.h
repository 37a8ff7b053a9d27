// What a key means to the window, whichever control has the focus: letters, Backspace, Escape,
// Enter and Space build words (the length box keeps its own keys), the shortcuts press the
// buttons, F10 opens the game's menu, Ctrl+E ends the game and Ctrl+D deals the board of the day
// (Ctrl+G asks for a board's number, Ctrl+H shows the history of games). A
// letter arrives as the character the keyboard made (WM_CHAR), so AltGr letters (Ctrl+Alt on
// Windows) count as letters; a shortcut is its key with Ctrl alone.
#pragma once

#include <windows.h>

namespace wirdel::win32 {

enum class KeyAction {
  None,  // not the window's: the control or the dialog navigation has it
  Letter,
  TakeBack,
  Drop,
  Submit,
  NewGame,
  Pause,
  Komputer,
  Slownik,
  ChooseList,
  GameMenu,
  FinishGame,
  DailyGame,
  NumberedGame,
  History,
  CopyWord,  // in the word table
};

struct KeyCommand {
  KeyAction action = KeyAction::None;
  char letter = 0;  // Windows-1250, for Letter; 0 for a letter the code page lacks
};

struct KeyState {
  bool control = false;
  bool alt = false;
  bool shift = false;
};

struct KeyFocus {
  bool lengthBox = false;  // keeps every key for its number
  bool table = false;
  bool wordInProgress = false;
};

KeyCommand KeyCommandOf(UINT message, WPARAM key, KeyState state, KeyFocus focus);

}  // namespace wirdel::win32
