#include "ChainWitness.h"

#include <gtest/gtest.h>

#include "ChainChecks.h"
#include "PathOf.h"
#include "RandomPaths.h"

#include <algorithm>
#include <random>
#include <vector>

using namespace wirdel::game;
using namespace wirdel::search;
using wirdel::support::IsChain;
using wirdel::support::PathOf;
using wirdel::support::RandomPath;

namespace {

// Row by row, every other row right to left: a chain of the whole board.
constexpr std::int8_t Snake[SquareCount] = {0,  1,  2,  3,  4,  9,  8,  7,  6,  5,  10, 11, 12,
                                            13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24};

// A witness holding the snake's first `chainLength` squares.
ChainWitness SnakeWitness(int chainLength) {
  ChainWitness witness(chainLength);
  SquareSet left = AllSquares;
  for (int at = 0; at < chainLength - 2; ++at) left &= ~SquareBit(Snake[at]);
  witness.Hold(BoardPath{}, Snake, left);
  return witness;
}

bool Begins(const std::int8_t* chain, const BoardPath& path) {
  return std::equal(path.squares.begin(), path.squares.begin() + path.length, chain);
}

// Each way of bending the snake, and paths it must not vouch for: one that leaves the corner 0
// with no way in, and one that ends where every square around it is taken.
TEST(ChainWitness, BendsOnlyToPathsThatGrowIntoChains) {
  struct Case {
    const char* what;
    int chainLength;
    std::vector<int> path;
    bool bends;
  };
  const std::vector<Case> cases = {
      {"shares the beginning", 25, {0, 1, 2}, true},
      {"a piece turned round", 25, {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 16}, true},
      {"the end turned round", 12, {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 11}, true},
      {"a square moved up", 25, {0, 1, 2, 3, 4, 9, 14}, true},
      {"a square moved up, then on along it", 25, {0, 1, 2, 3, 4, 9, 14, 8}, true},
      {"the tail moved up", 25, {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12, 13, 14, 18}, true},
      {"a free square taken in", 12, {0, 1, 2, 3, 4, 9, 14}, true},
      {"a corner cut off", 25, {6, 1, 5}, false},
      {"a dead end",
       25,
       {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12, 13, 14, 19, 18, 17, 16, 15, 21, 20},
       false},
  };
  for (const Case& c : cases) {
    ChainWitness witness = SnakeWitness(c.chainLength);
    const BoardPath path = PathOf(c.path);
    EXPECT_EQ(witness.BendTo(path), c.bends) << c.what;
    EXPECT_TRUE(IsChain(witness.Squares(), c.chainLength)) << c.what;
    if (c.bends) {
      EXPECT_TRUE(Begins(witness.Squares(), path)) << c.what;
    }
  }
}

// Bent again and again to paths at random, the witness stays a chain of its length, and every
// path it vouches for is the chain's beginning.
TEST(ChainWitness, StaysAChainThroughEveryBend) {
  std::mt19937 random(3);
  for (const int chainLength : {6, 12, 20, 24, 25}) {
    ChainWitness witness = SnakeWitness(chainLength);
    int bent = 0;
    for (int n = 0; n < 3000; ++n) {
      const BoardPath path = RandomPath(1 + static_cast<int>(random() % (chainLength - 3)), random);
      const bool bends = witness.BendTo(path);
      bent += bends;
      ASSERT_TRUE(IsChain(witness.Squares(), chainLength)) << chainLength << " " << n;
      if (bends) {
        ASSERT_TRUE(Begins(witness.Squares(), path)) << chainLength << " " << n;
      }
    }
    EXPECT_GT(bent, 100) << chainLength;
  }
}

}  // namespace
