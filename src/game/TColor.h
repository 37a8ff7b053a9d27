// Colours as 24-bit 0x00BBGGRR values (blue in the high byte), the layout
// the board's colour rules are written in. The window turns them into its
// own colours in one place.
#pragma once

#include <cstdint>

namespace wirdel::game {

using TColor = std::uint32_t;

inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor Yellow = 0x00FFFF;

// Letter colour of square (row, column): blue fades down the rows, green
// grows along the columns.
constexpr TColor LetterColor(int row, int column) {
  return 0xAA0000 - static_cast<TColor>(row) * 0x220000 + static_cast<TColor>(column) * 0x2800;
}

}  // namespace wirdel::game
