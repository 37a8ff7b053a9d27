#include "NeighbourCounts.h"

#include <gtest/gtest.h>

#include <random>

using namespace wirdel::game;
using namespace wirdel::search;

namespace {

// The counts against counting each square's neighbours one by one, on random sets from which
// squares leave one at a time, as they do when a walk takes them.
TEST(NeighbourCounts, AgreeWithCountingEachSquaresNeighbours) {
  std::mt19937 random(11);
  for (int n = 0; n < 500; ++n) {
    SquareSet squares = (random() | random()) & AllSquares;
    NeighbourCounts counts(squares);
    while (true) {
      auto count = [&](int square) { return SquaresIn(Neighbours(square) & squares); };
      const SquareSet among = random() & AllSquares;
      int fewest = 9;
      SquareSet withFewest = 0, withNone = 0;
      for (int square = 0; square < SquareCount; ++square) {
        if ((among & SquareBit(square)) == 0) continue;
        if (count(square) == 0) withNone |= SquareBit(square);
        if (count(square) < fewest) {
          fewest = count(square);
          withFewest = 0;
        }
        if (count(square) == fewest) withFewest |= SquareBit(square);
      }
      ASSERT_EQ(counts.Fewest(among), withFewest) << squares << " " << among;
      ASSERT_EQ(counts.WithNone(among), withNone) << squares << " " << among;
      if (squares == 0) break;
      SquareSet from = squares;
      for (int skip = random() % SquaresIn(squares); skip > 0; --skip) from &= from - 1;
      const int leaving = LowestSquare(from);
      squares &= ~SquareBit(leaving);
      counts.Remove(leaving);
    }
  }
}

// The reads for the moves from a square outside the set, which skip the plane of eights, agree
// with the general ones on every such square's moves, on sets as full as the board.
TEST(NeighbourCounts, MovesFromOutsideReadAsTheGeneralCounts) {
  std::mt19937 random(7);
  for (int n = 0; n < 500; ++n) {
    const SquareSet squares = (random() | random() | random()) & AllSquares;
    const NeighbourCounts counts(squares);
    for (int outside = 0; outside < SquareCount; ++outside) {
      if (squares & SquareBit(outside)) continue;
      const SquareSet moves = Neighbours(outside) & squares & (random() | random());
      ASSERT_EQ(counts.FewestMoves(moves), counts.Fewest(moves)) << squares << " " << outside;
      ASSERT_EQ(counts.MovesWithNone(moves), counts.WithNone(moves)) << squares << " " << outside;
    }
  }
}

}  // namespace
