// Sets of the board's squares as 25-bit masks, and the rule that two squares touch: the one
// definition the word being built, the search and the window all go by.
#pragma once

#include <cstdint>

#include "BoardSize.h"

namespace wirdel::game {

using SquareSet = std::uint32_t;

constexpr SquareSet SquareBit(int square) {
  return SquareSet{1} << square;
}

// Two distinct squares touch when they are at most a row and a column apart: diagonals count.
constexpr bool SquaresTouch(int a, int b) {
  const int rowStep = a / BoardSize - b / BoardSize;
  const int columnStep = a % BoardSize - b % BoardSize;
  return a != b && rowStep >= -1 && rowStep <= 1 && columnStep >= -1 && columnStep <= 1;
}

}  // namespace wirdel::game
