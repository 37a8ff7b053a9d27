#include "KeyCommands.h"

#include "CodePage1250.h"

namespace wirdel::win32 {

namespace {

KeyCommand Shortcut(WPARAM key, KeyFocus focus) {
  switch (key) {
    case 'N':
      return {KeyAction::NewGame};
    case 'P':
      return {KeyAction::Pause};
    case 'K':
      return {KeyAction::Komputer};
    case 'L':
      return {KeyAction::Slownik};
    case 'O':
      return {KeyAction::ChooseList};
    case 'E':
      return {KeyAction::FinishGame};
    case 'D':
      return {KeyAction::DailyGame};
    case 'G':
      return {KeyAction::NumberedGame};
    case 'H':
      return {KeyAction::History};
    case 'C':
      return {focus.table ? KeyAction::CopyWord : KeyAction::None};
    default:
      return {};
  }
}

KeyCommand KeyDown(WPARAM key, KeyState state, KeyFocus focus) {
  if (key == VK_PAUSE) return {KeyAction::Pause};
  if (key == VK_F10 && !state.shift) return {KeyAction::GameMenu};
  if (state.control && !state.alt) {
    if (const KeyCommand shortcut = Shortcut(key, focus); shortcut.action != KeyAction::None) {
      return shortcut;
    }
  }
  if (focus.lengthBox) return {};
  switch (key) {
    case VK_BACK:
      return {KeyAction::TakeBack};
    case VK_ESCAPE:
      return {KeyAction::Drop};
    case VK_RETURN:
      return {KeyAction::Submit};
    case VK_SPACE:
      // With no word in progress Space presses the focused button, as usual.
      if (focus.wordInProgress && !state.control && !state.alt && !state.shift) {
        return {KeyAction::Submit};
      }
      return {};
    default:
      return {};
  }
}

KeyCommand Character(WPARAM character, KeyFocus focus) {
  if (focus.lengthBox || character > 0xFFFF) return {};
  const auto unit = static_cast<wchar_t>(character);
  if (!IsCharAlphaW(unit)) return {};
  // A letter the code page lacks is on no square: taken, and it builds nothing.
  const auto byte = dict::UnicodeToCp1250(static_cast<char16_t>(unit));
  return {KeyAction::Letter, byte ? static_cast<char>(*byte) : '\0'};
}

}  // namespace

KeyCommand KeyCommandOf(UINT message, WPARAM key, KeyState state, KeyFocus focus) {
  switch (message) {
    case WM_KEYDOWN:
      return KeyDown(key, state, focus);
    // F10 comes as a system key: it would otherwise go to the window's (absent) menu bar.
    case WM_SYSKEYDOWN:
      return key == VK_F10 ? KeyDown(key, state, focus) : KeyCommand{};
    case WM_CHAR:
      return Character(key, focus);
    default:
      return {};
  }
}

}  // namespace wirdel::win32
