// Reads the maximum word length the player typed: blanks first, then a
// signed decimal number in the 32-bit range, or a hexadecimal one introduced
// by "$", "x" or "0x" (at most 8 digits, the upper half wrapping to
// negative). Anything else is no number, and gives the default.
#pragma once

#include <optional>
#include <string_view>

namespace wirdel::game {

std::optional<int> ParseInteger(std::string_view text);
int ParseIntegerOr(std::string_view text, int fallback);

}  // namespace wirdel::game
