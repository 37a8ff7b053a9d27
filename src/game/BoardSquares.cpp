/*
 * Works on sets of squares held as bit masks. A neighbour table, filled at compile time, feeds a
 * flood fill that finds the squares joined to a starting set.
 */
#include "BoardSquares.h"

#include <cassert>

namespace {

constexpr std::array<SquareSet, SquareCount> MakeNeighbourTable() {
  std::array<SquareSet, SquareCount> table{};
  for (int square = 0; square < SquareCount; ++square) {
    const int row = square / 5, col = square % 5;
    for (int r = row - 1; r <= row + 1; ++r) {
      for (int c = col - 1; c <= col + 1; ++c) {
        // Corner square 0 ends with squares 1, 5 and 6.
        if (r >= 0 && r < 5 && c >= 0 && c < 5 && (r != row || c != col))
          table[square] |= SquareBit(r * 5 + c);
      }
    }
  }
  return table;
}

constexpr std::array<SquareSet, SquareCount> NeighbourTable = MakeNeighbourTable();

}  // namespace

SquareSet Neighbours(int square) {
  return NeighbourTable[square];
}

SquareSet ReachableSquares(SquareSet within, SquareSet seeds) {
  SquareSet reached = seeds & within;
  SquareSet frontier = reached;
  // The frontier holds reached squares whose neighbours are still to be visited. Fresh squares
  // exclude those already reached, so each enters once and the loop ends.
  while (frontier != 0) {
    const int square = LowestSquare(frontier);
    frontier &= frontier - 1;
    const SquareSet fresh = Neighbours(square) & within & ~reached;
    reached |= fresh;
    frontier |= fresh;
  }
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
