#include "BoardSquares.h"

#include <cassert>

namespace {

constexpr SquareSet FirstColumn = [] {
  SquareSet column = 0;
  for (int row = 0; row < BoardSize; ++row) column |= SquareBit(row * BoardSize);
  return column;
}();
constexpr SquareSet NotFirstColumn = AllSquares & ~FirstColumn;
constexpr SquareSet NotLastColumn = AllSquares & ~(FirstColumn << (BoardSize - 1));

// The set moved one square in each of the eight directions, dropping what would
// wrap round to the other edge: square by square neighbour tests, a board at a time.
template <class Use>
void ForEachShift(SquareSet squares, Use use) {
  constexpr int Row = BoardSize;
  use((squares << 1) & NotFirstColumn);
  use((squares >> 1) & NotLastColumn);
  use((squares << Row) & AllSquares);
  use(squares >> Row);
  use((squares << (Row + 1)) & NotFirstColumn);
  use((squares << (Row - 1)) & NotLastColumn);
  use((squares >> (Row - 1)) & NotFirstColumn);
  use((squares >> (Row + 1)) & NotLastColumn);
}

}  // namespace

SquareSet SquaresAround(SquareSet squares) {
  SquareSet around = 0;
  ForEachShift(squares, [&](SquareSet shifted) { around |= shifted; });
  return around;
}

SquareSet SquaresWithTwoNeighboursIn(SquareSet squares) {
  SquareSet one = 0, two = 0;
  ForEachShift(squares, [&](SquareSet shifted) {
    two |= one & shifted;
    one |= shifted;
  });
  return two;
}

SquareSet ReachableSquares(SquareSet within, SquareSet seeds) {
  SquareSet reached = seeds & within;
  for (SquareSet grown = reached; (grown = (reached | SquaresAround(reached)) & within) != reached;)
    reached = grown;
  return reached;
}

SquareLetters SquareLettersOf(const BoardLetters& letters) {
  SquareLetters result{};
  for (int square = 0; square < SquareCount; ++square) {
    assert(letters[square].size() == 1);
    result[square] = letters[square].front();
  }
  return result;
}
