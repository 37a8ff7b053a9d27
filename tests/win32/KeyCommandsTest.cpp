/*
 * Runs a table of keystrokes through KeyCommandOf and checks which action each one yields. A case
 * joins a window message and its key with the state of the modifiers and the place of the focus,
 * since the same key can mean different things in different places. No window is opened: every
 * input is a plain value, so a new shortcut is covered by adding a row.
 */
#include "KeyCommands.h"

#include <gtest/gtest.h>

using namespace wirdel::win32;

namespace {

// One keystroke and its expected outcome; `what` appears in the failure message.
struct KeyCase {
  const char* what;
  UINT message;
  WPARAM key;
  KeyState state;
  KeyFocus focus;
  KeyAction action;
  char letter = 0;
};

constexpr KeyState Plain{};
constexpr KeyState Ctrl{.control = true};
constexpr KeyState Shift{.shift = true};
constexpr KeyState AltGr{.control = true, .alt = true};  // how Windows reports it
constexpr KeyFocus Board{};
constexpr KeyFocus Building{.wordInProgress = true};
// A word is in progress here too, so these cases show that the length box keeps Backspace and
// Space even when the board could use them.
constexpr KeyFocus LengthBox{.lengthBox = true, .wordInProgress = true};
constexpr KeyFocus Table{.table = true};

// For WM_CHAR the key is a character; for the key-down messages it is a virtual key code, which
// for letters equals the capital letter. Ctrl+N arrives in both forms: as 'N' it starts a game,
// and as character 0x0E (N is the 14th letter) it must do nothing, or one press would count twice.
// Windows reports F10 as a system key even without Alt.
const KeyCase KeyCases[] = {
    {"a letter", WM_CHAR, L'k', Plain, Board, KeyAction::Letter, 'k'},
    {"a Polish letter by AltGr", WM_CHAR, L'\u0105', AltGr, Board, KeyAction::Letter, '\xB9'},
    {"a letter the code page lacks", WM_CHAR, L'\u00F1', Plain, Board, KeyAction::Letter, '\0'},
    {"a digit", WM_CHAR, L'7', Plain, Board, KeyAction::None},
    {"Ctrl+N's control character", WM_CHAR, 0x0E, Ctrl, Board, KeyAction::None},
    {"a letter in the length box", WM_CHAR, L'k', Plain, LengthBox, KeyAction::None},
    {"Backspace", WM_KEYDOWN, VK_BACK, Plain, Building, KeyAction::TakeBack},
    {"Backspace in the length box", WM_KEYDOWN, VK_BACK, Plain, LengthBox, KeyAction::None},
    {"Escape", WM_KEYDOWN, VK_ESCAPE, Plain, Board, KeyAction::Drop},
    {"Enter", WM_KEYDOWN, VK_RETURN, Plain, Board, KeyAction::Submit},
    {"Space with a word", WM_KEYDOWN, VK_SPACE, Plain, Building, KeyAction::Submit},
    {"Space with no word presses the button", WM_KEYDOWN, VK_SPACE, Plain, Board, KeyAction::None},
    {"Space in the length box", WM_KEYDOWN, VK_SPACE, Plain, LengthBox, KeyAction::None},
    {"Ctrl+N", WM_KEYDOWN, 'N', Ctrl, Board, KeyAction::NewGame},
    {"Ctrl+N in the length box", WM_KEYDOWN, 'N', Ctrl, LengthBox, KeyAction::NewGame},
    {"Ctrl+P", WM_KEYDOWN, 'P', Ctrl, Board, KeyAction::Pause},
    {"Pause", WM_KEYDOWN, VK_PAUSE, Plain, Board, KeyAction::Pause},
    {"Ctrl+K", WM_KEYDOWN, 'K', Ctrl, Board, KeyAction::Komputer},
    {"Ctrl+L", WM_KEYDOWN, 'L', Ctrl, Board, KeyAction::Slownik},
    {"Ctrl+O", WM_KEYDOWN, 'O', Ctrl, Board, KeyAction::ChooseList},
    {"Ctrl+E", WM_KEYDOWN, 'E', Ctrl, Board, KeyAction::FinishGame},
    {"Ctrl+D", WM_KEYDOWN, 'D', Ctrl, Board, KeyAction::DailyGame},
    {"Ctrl+G", WM_KEYDOWN, 'G', Ctrl, Board, KeyAction::NumberedGame},
    {"Ctrl+H", WM_KEYDOWN, 'H', Ctrl, Board, KeyAction::History},
    {"F10, a system key", WM_SYSKEYDOWN, VK_F10, Plain, Board, KeyAction::GameMenu},
    {"F10 in the length box", WM_SYSKEYDOWN, VK_F10, Plain, LengthBox, KeyAction::GameMenu},
    {"Shift+F10 is the control's own menu", WM_SYSKEYDOWN, VK_F10, Shift, Board, KeyAction::None},
    {"Alt+F4 is the system's", WM_SYSKEYDOWN, VK_F4, KeyState{.alt = true}, Board, KeyAction::None},
    {"AltGr+N is no shortcut", WM_KEYDOWN, 'N', AltGr, Board, KeyAction::None},
    {"Ctrl+C in the table", WM_KEYDOWN, 'C', Ctrl, Table, KeyAction::CopyWord},
    {"Ctrl+C elsewhere is the control's", WM_KEYDOWN, 'C', Ctrl, Board, KeyAction::None},
    {"an arrow is the control's", WM_KEYDOWN, VK_DOWN, Plain, Table, KeyAction::None},
};

}  // namespace

TEST(KeyCommandsTest, EachKeyMeansWhatItMeansWhereTheFocusIs) {
  for (const KeyCase& c : KeyCases) {
    // Names the row in any failure, as all rows share the same two checks.
    SCOPED_TRACE(c.what);
    const KeyCommand command = KeyCommandOf(c.message, c.key, c.state, c.focus);
    EXPECT_EQ(command.action, c.action);
    // Other actions carry no meaningful letter, so theirs is not checked.
    if (c.action == KeyAction::Letter) {
      EXPECT_EQ(command.letter, c.letter);
    }
  }
}
