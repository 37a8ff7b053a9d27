// A board's number: the generator's state just before the draw of its first square. A generator
// set to a number deals the same 25 tiles on every platform, so the number names the board, for
// replaying it or sending it to a friend; the board of the day is the number of its date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "BoardLetters.h"

namespace wirdel::game {

using BoardNumber = std::uint32_t;

// Decimal digits only, 0 to 4294967295: no sign, no blanks, no other base, nothing after them.
// Leading zeros are decimal, as elsewhere in the game.
std::optional<BoardNumber> ParseBoardNumber(std::string_view text);

// The letters a generator set to `number` draws, as a new game deals them.
BoardLetters LettersOfBoard(BoardNumber number);

// Five groups of five letters row by row, separated by "/", in Windows-1250: the form the
// command line's --solve reads.
std::string BoardLettersText(const BoardLetters& letters);

}  // namespace wirdel::game
