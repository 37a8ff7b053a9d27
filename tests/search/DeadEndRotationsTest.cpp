#include "DeadEndRotations.h"

#include <gtest/gtest.h>

#include "ChainChecks.h"
#include "PathOf.h"
#include "RandomPaths.h"

#include <array>
#include <random>
#include <vector>

using namespace wirdel::game;
using namespace wirdel::search;
using wirdel::support::IsChain;
using wirdel::support::PathOf;
using wirdel::support::RandomPath;

namespace {

// The chain a mending reached: the path, the tail but its last two squares, and two more picked
// from the squares left, as the witness picks them; it must be a real chain.
::testing::AssertionResult ReachesChain(const BoardPath& path, const std::int8_t* tail,
                                        int remaining, SquareSet left) {
  std::vector<std::int8_t> chain(path.squares.begin(), path.squares.begin() + path.length);
  chain.insert(chain.end(), tail, tail + remaining - 2);
  for (SquareSet next = Neighbours(chain.back()) & left; next != 0; next &= next - 1) {
    const int square = LowestSquare(next);
    if (const SquareSet beyond = Neighbours(square) & left; beyond != 0) {
      chain.push_back(static_cast<std::int8_t>(square));
      chain.push_back(static_cast<std::int8_t>(LowestSquare(beyond)));
      return IsChain(chain.data(), static_cast<int>(chain.size()));
    }
  }
  return ::testing::AssertionFailure() << "no two squares left to end the chain";
}

// Walks stuck where the chain proofs' greedy walk gets stuck, with free squares left behind that
// rotations can bring the end to, and walks of paths that grow into no chain, which must never
// be mended.
TEST(DeadEndRotations, MendOnlyIntoRealChains) {
  struct Case {
    const char* what;
    int chainLength;
    std::vector<int> path;
    std::vector<int> walk;
    bool mends;
  };
  const std::vector<Case> cases = {
      {"two corners left behind",
       25,
       {5, 6, 10, 11, 7},
       {1, 2, 3, 4, 9, 8, 14, 19, 24, 23, 22, 18, 13, 12, 17, 21, 20, 15},
       true},
      {"a square left inside and one on the edge",
       25,
       {24, 18, 19, 13, 17, 11},
       {5, 0, 1, 2, 6, 10, 15, 20, 21, 22, 16, 12, 7, 3, 4, 9, 14},
       true},
      {"two squares left on the top row",
       25,
       {3, 9, 13, 17},
       {21, 20, 15, 10, 16, 22, 23, 24, 19, 14, 18, 12, 8, 2, 7, 11, 5, 0, 1},
       true},
      {"a corner entered last", 22, {12, 7}, {6, 1, 5, 0}, true},
      {"a corner cut off",
       25,
       {6, 1, 5},
       {10, 15, 20, 21, 16, 11, 12, 7, 2, 3, 4, 9, 8, 13, 14, 19, 24, 23, 18, 17, 22},
       false},
      {"the path's end shut in", 22, {1, 5, 6, 0}, {}, false},
      {"the board cut in two", 25, {2, 7, 12, 17, 22}, {21, 20, 15, 10, 5, 0, 1, 6, 11, 16}, false},
  };
  for (const Case& c : cases) {
    const BoardPath path = PathOf(c.path);
    const int remaining = c.chainLength - path.length;
    std::array<std::int8_t, SquareCount> tail{};
    std::copy(c.walk.begin(), c.walk.end(), tail.begin());
    const std::optional<SquareSet> left =
        MendDeadEnd(path, remaining, tail.data(), static_cast<int>(c.walk.size()));
    EXPECT_EQ(left.has_value(), c.mends) << c.what;
    if (left) {
      EXPECT_TRUE(ReachesChain(path, tail.data(), remaining, *left)) << c.what;
    }
  }
}

// Walks at random until stuck, split into a path and its walk: whatever the mending reaches is a
// real chain beginning with the path, and it does reach some.
TEST(DeadEndRotations, ReachOnlyRealChains) {
  std::mt19937 random(17);
  for (const int chainLength : {20, 22, 24, 25}) {
    int mended = 0;
    for (int n = 0; n < 3000; ++n) {
      const BoardPath walked = RandomPath(chainLength - 1, random);
      const int pathLength = 1 + static_cast<int>(random() % 8);
      if (walked.length >= chainLength - 1 || walked.length <= pathLength) continue;
      BoardPath path;
      for (int at = 0; at < pathLength; ++at) path.Push(walked.squares[at]);
      const int remaining = chainLength - path.length;
      std::array<std::int8_t, SquareCount> tail{};
      std::copy(walked.squares.begin() + pathLength, walked.squares.begin() + walked.length,
                tail.begin());
      const std::optional<SquareSet> left =
          MendDeadEnd(path, remaining, tail.data(), walked.length - pathLength);
      if (!left) continue;
      ++mended;
      ASSERT_TRUE(ReachesChain(path, tail.data(), remaining, *left)) << chainLength << " " << n;
    }
    EXPECT_GT(mended, 20) << chainLength;
  }
}

}  // namespace
