// The fixed set of letter tiles a board is drawn from, and the two patterns
// shown over the board, all as Windows-1250 text.
#pragma once

#include <string_view>

namespace wirdel::game {

// 94 tiles, one character each; a board uses each position at most once.
inline constexpr std::string_view LetterPool =
    "AAAAAAAAA\xA5"
    "BBCCC\xC6"
    "DDDEEEEEEE\xCA"
    "FGGHHIIIIIIIIJJKKKLLL\xA3\xA3"
    "MMMNNNNN\xD1"
    "OOOOOOPPPRSSSS\x8C"
    "TTTUUWWWWYYYYZZZZZ\x8F\xAF";

inline constexpr std::string_view StartPattern = "      WIR  DEL  _PL      ";
inline constexpr std::string_view PausePattern = "??????WIR??DEL??_PL??????";

}  // namespace wirdel::game
