// A path on the board, distinct squares each adjacent to the one before, as the
// fast search grows and shrinks it; paths compare by their square numbers in order,
// which is the order the game's search meets them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "BoardSquares.h"

namespace wirdel::search {

struct BoardPath {
  std::array<std::int8_t, game::SquareCount> squares{};
  int length = 0;
  SquareSet visited = 0;

  int End() const { return squares[length - 1]; }
  void Push(int square) {
    squares[length++] = static_cast<std::int8_t>(square);
    visited |= SquareBit(square);
  }
  void Pop() { visited &= ~SquareBit(squares[--length]); }
};

// Whether a's first `count` squares come before b's first `count` squares.
inline bool StartsBelow(const BoardPath& a, const BoardPath& b, int count) {
  return std::lexicographical_compare(a.squares.begin(), a.squares.begin() + count,
                                      b.squares.begin(), b.squares.begin() + count);
}

// Whether `path` begins with the squares of `prefix`.
inline bool Begins(const BoardPath& prefix, const BoardPath& path) {
  return prefix.length <= path.length &&
         std::equal(prefix.squares.begin(), prefix.squares.begin() + prefix.length,
                    path.squares.begin());
}

inline bool SameSquares(const BoardPath& a, const BoardPath& b) {
  return a.length == b.length &&
         std::equal(a.squares.begin(), a.squares.begin() + a.length, b.squares.begin());
}

// Made at its full length at once: the search makes one for every word it finds.
inline std::string TextOf(const BoardPath& path, int count, const SquareLetters& letters) {
  std::string text(std::size_t(count), '\0');
  for (int i = 0; i < count; ++i) text[std::size_t(i)] = letters[path.squares[i]];
  return text;
}

}  // namespace wirdel::search
