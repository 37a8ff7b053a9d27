/*
 * Runs Begins over a table of square lists, each turned into a path by PathOf. The answer depends
 * on the order of the squares and on the lengths, not just on which squares are visited.
 */
#include "BoardPath.h"

#include <gtest/gtest.h>

#include "PathOf.h"

#include <vector>

using namespace wirdel::search;
using wirdel::support::PathOf;

namespace {

// Paths of the whole board too, whose last square lies past the words compared eight at once.
TEST(BoardPath, BeginsOnlyWithItsOwnFirstSquaresInOrder) {
  const std::vector<int> snake = {0,  1,  2,  3,  4,  9,  8,  7,  6,  5,  10, 11, 12,
                                  13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24};
  // Holds the same 25 squares as the snake and differs only at positions 23 and 24, so neither the
  // visited set nor the earlier squares can tell them apart.
  const std::vector<int> snakeEndingRound = {0,  1,  2,  3,  4,  9,  8,  7,  6,  5,  10, 11, 12,
                                             13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 24, 23};
  struct Case {
    const char* what;
    std::vector<int> prefix;
    std::vector<int> path;
    bool begins;
  };
  const std::vector<Case> cases = {
      {"a shorter beginning", {0, 1}, {0, 1, 6}, true},
      {"itself", {0, 1, 6}, {0, 1, 6}, true},
      {"the same squares in another order", {1, 0}, {0, 1, 6}, false},
      {"a longer path", {0, 1, 6}, {0, 1}, false},
      {"another square on the way", {0, 1, 2}, {0, 1, 6}, false},
      {"a beginning past eight squares", {0, 1, 2, 3, 4, 9, 8, 7, 6, 5}, snake, true},
      {"a path of the whole board", snake, snake, true},
      {"the same squares, the last two swapped", snakeEndingRound, snake, false},
  };
  // A prefix longer than the path must fail even when the path is used up without a mismatch, as
  // {0, 1, 6} against {0, 1}.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Begins(PathOf(c.prefix), PathOf(c.path)), c.begins);
  }
}

}  // namespace
