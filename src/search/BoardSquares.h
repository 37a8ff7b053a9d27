// The board as the fast word search sees it: squares numbered row-major 0..24,
// each adjacent to the up to eight around it, sets of squares as 25-bit masks so
// that neighbourhoods and visited marks are single machine words.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "BoardLetters.h"
#include "SquareSet.h"

namespace wirdel::search {

// The search works on the game's square sets under their own names.
using game::SquareBit;
using game::SquareSet;

inline constexpr SquareSet AllSquares = (SquareSet{1} << game::SquareCount) - 1;

inline int LowestSquare(SquareSet squares) {
  return std::countr_zero(squares);
}
inline int HighestSquare(SquareSet squares) {
  return 31 - std::countl_zero(squares);
}
// Counted by hand: for plain x86-64 std::popcount is a library call, and the
// search counts squares in its innermost loops.
constexpr int SquaresIn(SquareSet squares) {
  squares -= (squares >> 1) & 0x55555555u;
  squares = (squares & 0x33333333u) + ((squares >> 2) & 0x33333333u);
  return static_cast<int>((((squares + (squares >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

constexpr std::array<SquareSet, game::SquareCount> MakeNeighbourTable() {
  std::array<SquareSet, game::SquareCount> table{};
  for (int square = 0; square < game::SquareCount; ++square) {
    for (int other = 0; other < game::SquareCount; ++other) {
      if (game::SquaresTouch(square, other)) table[square] |= SquareBit(other);
    }
  }
  return table;
}

inline constexpr std::array<SquareSet, game::SquareCount> NeighbourTable = MakeNeighbourTable();

inline SquareSet Neighbours(int square) {
  return NeighbourTable[square];
}

constexpr SquareSet FirstColumn = [] {
  SquareSet column = 0;
  for (int row = 0; row < game::BoardSize; ++row) column |= SquareBit(row * game::BoardSize);
  return column;
}();
constexpr SquareSet NotFirstColumn = AllSquares & ~FirstColumn;
constexpr SquareSet NotLastColumn = AllSquares & ~(FirstColumn << (game::BoardSize - 1));

// The set moved one square in each of the eight directions, dropping what would
// wrap round to the other edge: square by square neighbour tests, a board at a time.
template <class Use>
void ForEachShift(SquareSet squares, Use use) {
  constexpr int Row = game::BoardSize;
  use((squares << 1) & NotFirstColumn);
  use((squares >> 1) & NotLastColumn);
  use((squares << Row) & AllSquares);
  use(squares >> Row);
  use((squares << (Row + 1)) & NotFirstColumn);
  use((squares << (Row - 1)) & NotLastColumn);
  use((squares >> (Row - 1)) & NotFirstColumn);
  use((squares >> (Row + 1)) & NotLastColumn);
}

// The squares next to some square of `squares` (and so possibly of `squares` too).
SquareSet SquaresAround(SquareSet squares);
// The squares with at least two neighbours among `squares`.
SquareSet SquaresWithTwoNeighboursIn(SquareSet squares);
// The squares of `region` whose neighbours in `region` do not all hang together around them:
// only such a square, taken out, can split `region` in two or more parts.
SquareSet SquaresThatMaySplit(SquareSet region);
// The squares and every square next to one of them: the three squares of each row around a
// square, and then the rows above and below, two cheap spreads instead of eight shifts.
inline SquareSet WithSquaresAround(SquareSet squares) {
  const SquareSet rows =
      squares | ((squares << 1) & NotFirstColumn) | ((squares >> 1) & NotLastColumn);
  return (rows | (rows << game::BoardSize) | (rows >> game::BoardSize)) & AllSquares;
}

// The squares of `within` reachable from `seeds` through squares of `within`. Grows a step at a
// time, and stops as soon as nothing is left to reach: on most boards the free squares hang
// together and the last step would find nothing new. Inline, as the chain proofs fill at
// nearly every step.
inline SquareSet ReachableSquares(SquareSet within, SquareSet seeds) {
  SquareSet reached = seeds & within;
  while (reached != within) {
    const SquareSet grown = WithSquaresAround(reached) & within;
    if (grown == reached) break;
    reached = grown;
  }
  return reached;
}

// One letter byte per square.
using SquareLetters = std::array<char, game::SquareCount>;
SquareLetters SquareLettersOf(const game::BoardLetters& letters);

// For each square, the squares that hold its letter, itself among them: a search that looks for
// squares of a letter again and again takes them from here at once.
using SameLetterSquares = std::array<SquareSet, game::SquareCount>;
SameLetterSquares SameLetterSquaresOf(const SquareLetters& letters);

}  // namespace wirdel::search
