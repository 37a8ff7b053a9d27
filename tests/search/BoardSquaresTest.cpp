/*
 * Checks operations on whole sets of squares, held as bits, against slow loops that look at one
 * square at a time through Neighbours. Random sets come from fixed seeds, so a failure repeats.
 */
#include "BoardSquares.h"

#include <gtest/gtest.h>

#include <random>

using namespace wirdel::game;
using namespace wirdel::search;

namespace {

// The whole-set operations against the square-by-square neighbour table.
TEST(BoardSquares, SetOperationsAgreeWithTheNeighboursOfEachSquare) {
  EXPECT_EQ(SquaresIn(Neighbours(0)), 3);
  EXPECT_EQ(SquaresIn(Neighbours(12)), 8);
  // Square 4 ends the top row; square 5 starts the next one and must not count as its neighbour.
  EXPECT_EQ(Neighbours(4), SquareBit(3) | SquareBit(8) | SquareBit(9));
  std::mt19937 random(5);
  for (int n = 0; n < 2000; ++n) {
    // ANDing two draws keeps about a quarter of the squares, which leaves gaps between groups.
    const SquareSet squares = random() & random() & AllSquares;
    SquareSet around = 0, twoNeighbours = 0;
    for (int square = 0; square < SquareCount; ++square) {
      if (squares & SquareBit(square)) around |= Neighbours(square);
      if (SquaresIn(Neighbours(square) & squares) >= 2) twoNeighbours |= SquareBit(square);
    }
    ASSERT_EQ(SquaresAround(squares), around) << squares;
    ASSERT_EQ(SquaresWithTwoNeighboursIn(squares), twoNeighbours) << squares;
    // The seed may lie outside the set; then nothing is reachable and the result must be empty.
    const SquareSet seed = SquareBit(random() % SquareCount);
    SquareSet reached = seed & squares;
    // Each round goes one step further, and no shortest way among 25 squares takes more than 24
    // steps.
    for (int round = 0; round < SquareCount; ++round) {
      SquareSet grown = reached;
      for (int square = 0; square < SquareCount; ++square)
        if (reached & SquareBit(square)) grown |= Neighbours(square) & squares;
      reached = grown;
    }
    ASSERT_EQ(ReachableSquares(squares, seed), reached) << squares;
  }
}

// A square may split a region exactly when its neighbours in the region do not hang together
// among themselves; every square whose removal does split the region is among them.
TEST(BoardSquares, FindsTheSquaresThatMaySplitARegion) {
  // Counts connected parts by removing the whole part around the lowest square left; an empty set
  // has 0.
  auto parts = [](SquareSet squares) {
    int count = 0;
    for (SquareSet rest = squares; rest != 0; ++count)
      rest &= ~ReachableSquares(rest, SquareBit(LowestSquare(rest)));
    return count;
  };
  std::mt19937 random(9);
  for (int n = 0; n < 3000; ++n) {
    const SquareSet region = (random() | random()) & AllSquares;
    const SquareSet maySplit = SquaresThatMaySplit(region);
    for (int square = 0; square < SquareCount; ++square) {
      const SquareSet bit = SquareBit(square);
      const bool looseAround = parts(Neighbours(square) & region) > 1;
      ASSERT_EQ((maySplit & bit) != 0, (region & bit) != 0 && looseAround)
          << region << " " << square;
      // Holds one way only: in the ring of eight squares around 12, the neighbours of 7 fall into
      // {6, 11} and {8, 13}, yet without 7 the ring still hangs together.
      if ((region & bit) != 0 && parts(region & ~bit) > parts(region)) {
        ASSERT_NE(maySplit & bit, 0u) << region << " " << square;
      }
    }
  }
}

}  // namespace
