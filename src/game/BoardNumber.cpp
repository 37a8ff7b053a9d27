/*
 * Goes from a typed number to a generator state, from that state to the letters it deals, and from
 * letters to one line of text.
 */
#include "BoardNumber.h"

#include <limits>

#include "LetterPool.h"
#include "TileDraw.h"

namespace wirdel::game {

std::optional<BoardNumber> ParseBoardNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    // Tested after each digit, which keeps the 64-bit value far from wrapping however long the
    // text: 4294967296 is refused at its tenth digit.
    if (value > std::numeric_limits<BoardNumber>::max()) return std::nullopt;
  }
  return static_cast<BoardNumber>(value);
}

BoardLetters LettersOfBoard(BoardNumber number) {
  LcgRandom random(number);
  const PoolTiles tiles = DrawPoolTiles(random);
  BoardLetters letters;
  for (std::size_t square = 0; square < letters.size(); ++square)
    letters[square] = std::string(1, LetterPool[static_cast<std::size_t>(tiles[square])]);
  return letters;
}

std::string BoardLettersText(const BoardLetters& letters) {
  std::string text;
  for (std::size_t square = 0; square < letters.size(); ++square) {
    // Falls before squares 5, 10, 15 and 20, so no separator leads or trails.
    if (square > 0 && square % BoardSize == 0) text += '/';
    text += letters[square];
  }
  return text;
}

}  // namespace wirdel::game
