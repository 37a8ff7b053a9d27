#include "KeptChains.h"

#include <gtest/gtest.h>

#include "PathOf.h"

#include <vector>

using namespace wirdel::game;
using namespace wirdel::search;
using wirdel::support::PathOf;

namespace {

// Row by row, every other row right to left: a chain of the whole board.
constexpr ChainSquares Snake = {0,  1,  2,  3,  4,  9,  8,  7,  6,  5,  10, 11, 12,
                                13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24};

// The snake kept with a word of its first `shared` squares, against the next word's path: only
// a square of the snake's lower than the longer path's, past the word, shows a lower first chain.
TEST(KeptChains, TellALowerFirstChainOnlyPastTheWord) {
  struct Case {
    const char* what;
    int shared;
    std::vector<int> longer;
    bool leavesLower;
  };
  const std::vector<Case> cases = {
      {"leaves for a lower square right past the word", 2, {0, 1, 6}, true},
      {"leaves for a lower square further on", 3, {0, 1, 2, 3, 4, 9, 8, 13}, true},
      {"leaves past the first eight squares", 9, {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 11}, true},
      {"leaves for a higher square", 5, {0, 1, 2, 3, 4, 8}, false},
      {"goes on along the longer path", 2, {0, 1, 2, 3}, false},
      {"leaves before the word ends", 3, {0, 6, 2, 7}, false},
      {"begins elsewhere", 1, {5, 6, 7}, false},
      {"goes along a path of the whole board",
       4,
       {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12, 13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LeavesForLowerSquare(Snake, c.shared, PathOf(c.longer)), c.leavesLower);
  }
}

TEST(KeptChains, KeepEachChainInTheOrderFound) {
  KeptChains chains(true);
  ChainSquares none;
  none.fill(-1);
  chains.Keep(none.data());
  chains.Keep(Snake.data());
  const BoardPath word = PathOf({0, 1});
  const BoardPath longer = PathOf({0, 1, 6});
  EXPECT_FALSE(chains.LeavesLower(0, word, longer));
  EXPECT_TRUE(chains.LeavesLower(1, word, longer));
}

TEST(KeptChains, KeepNothingWhereTheProofsKeepNoChain) {
  KeptChains chains(false);
  chains.Keep(Snake.data());
  EXPECT_TRUE(chains.Empty());
}

}  // namespace
