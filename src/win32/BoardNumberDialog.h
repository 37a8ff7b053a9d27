// "Gra o numerze…" on Windows: a small modal dialog that asks for a board's number. A text that
// is no number (anything but decimal digits, or past 4294967295) is refused in the dialog, which
// stays open; nothing changes until a number is given. The template is built in memory, so the
// dialog follows the window's font and needs no resource.
#pragma once

#include <windows.h>

#include <optional>

#include "BoardNumber.h"

namespace wirdel::win32 {

// The dialog's controls, for tests.
inline constexpr int BoardNumberEditId = 1001;
inline constexpr int BoardNumberRefusalId = 1002;
inline constexpr wchar_t BoardNumberCaption[] = L"Gra o numerze";

// The number given; none when the player cancels.
std::optional<game::BoardNumber> AskForBoardNumber(HWND owner);

}  // namespace wirdel::win32
