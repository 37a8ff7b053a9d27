#include "ChainCompletion.h"

#include <gtest/gtest.h>

#include "EmptyBoardWalks.h"
#include "PathOf.h"
#include "RandomPaths.h"

#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace wirdel::game;
using namespace wirdel::search;
using wirdel::support::PathOf;
using wirdel::support::RandomPath;

namespace {

// The plain question, without any pruning: tries every move, remembering each state's answer.
class PlainCompletion {
 public:
  explicit PlainCompletion(int chainLength) : chainLength_(chainLength) {}

  bool CanComplete(const BoardPath& path) {
    return Completable(path.visited, path.End(), chainLength_ - path.length);
  }

  // The first chain in square order that the path grows into.
  std::optional<BoardPath> FirstChain(BoardPath path) {
    if (path.length == chainLength_) return path;
    if (!CanComplete(path)) return std::nullopt;
    for (SquareSet next = Neighbours(path.End()) & ~path.visited; next != 0; next &= next - 1) {
      BoardPath longer = path;
      longer.Push(LowestSquare(next));
      if (auto chain = FirstChain(longer)) return chain;
    }
    return std::nullopt;
  }

 private:
  bool Completable(SquareSet visited, int end, int remaining) {
    if (remaining == 0) return true;
    const auto state = std::make_pair(visited, end);
    if (const auto known = answers_.find(state); known != answers_.end()) return known->second;
    bool completable = false;
    for (SquareSet next = Neighbours(end) & ~visited; next != 0 && !completable; next &= next - 1)
      completable =
          Completable(visited | SquareBit(LowestSquare(next)), LowestSquare(next), remaining - 1);
    answers_[state] = completable;
    return completable;
  }

  int chainLength_;
  std::map<std::pair<SquareSet, int>, bool> answers_;
};

// The long chains, where whole regions must be gone through and the pruning proves paths
// hopeless, against trying every move; both the yes/no answer and the first chain. Also with the
// hopeless states ruled out down to a few squares to go, as on boards of few letters; and chains
// of middle length, where the greedy walk looks for the rest among the empty board's walks.
TEST(ChainCompletion, AgreesWithTryingEveryMove) {
  std::mt19937 random(11);
  int hopeless = 0;
  for (const bool early : {false, true})
    for (int chainLength : {12, 17, 20, 22, 23, 24, 25}) {
      ChainCompletion completion(chainLength);
      if (early) completion.ProveHopelessEarly();
      PlainCompletion plain(chainLength);
      for (int n = 0; n < 150; ++n) {
        const BoardPath path = RandomPath(6 + static_cast<int>(random() % 8), random);
        const bool completable = plain.CanComplete(path);
        hopeless += !completable;
        ASSERT_EQ(completion.CanComplete(path), completable)
            << chainLength << " " << path.visited << (early ? " early" : "");
        if (!completable) continue;
        BoardPath chain = path;
        completion.CompleteFirst(chain);
        const std::optional<BoardPath> first = plain.FirstChain(path);
        ASSERT_TRUE(first.has_value());
        ASSERT_TRUE(SameSquares(chain, *first))
            << chainLength << " " << path.visited << (early ? " early" : "");
      }
    }
  EXPECT_GT(hopeless, 100);
}

// Hand-made paths whose free squares fall apart, or hang by one square, with few squares to
// spare: the proofs of hopelessness must rule out only what trying every move rules out,
// with the hopeless states ruled out late and early alike. Squares are numbered row by row:
//    0  1  2  3  4
//    5  6  7  8  9
//   10 11 12 13 14
//   15 16 17 18 19
//   20 21 22 23 24
TEST(ChainCompletion, GoesThroughRegionsThatFallApartOnlyWhereEveryMoveDoes) {
  struct Case {
    const char* name;
    int chainLength;
    std::vector<int> squares;
    bool completable;
  };
  // Ends on 1 with 0 shut off, nine squares beyond; with 0 and 5 shut off; and on 1 between the
  // parts either side of the diagonal from 0 to 24.
  const std::vector<int> CornerShutOff = {20, 21, 22, 23, 24, 19, 18, 17, 16, 15, 10, 11, 5, 6, 1};
  const std::vector<int> TwoShutOff = {20, 21, 22, 23, 24, 19, 18, 17, 16, 15, 10, 11, 6, 1};
  const std::vector<int> Diagonal = {0, 6, 12, 18, 24, 19, 13, 7, 1};
  const Case cases[] = {
      {"column 2 leaves two halves", 25, {2, 7, 12, 17, 22}, false},
      {"two halves, one square to spare", 24, {2, 7, 12, 17, 22}, false},
      {"two halves, room for one", 15, {2, 7, 12, 17, 22}, true},
      {"a corner shut off next to the end", 25, CornerShutOff, false},
      {"a corner shut off, one to spare", 24, CornerShutOff, true},
      {"two squares shut off, one to spare", 24, TwoShutOff, false},
      {"two squares shut off, two to spare", 23, TwoShutOff, true},
      {"a diagonal leaves parts of 6 and 10", 25, Diagonal, false},
      {"parts of 6 and 10, one to spare", 24, Diagonal, false},
      {"parts of 6 and 10, room for the larger", 19, Diagonal, true},
      {"the halves hang by one square", 25, {10, 11, 12, 13}, true},
      {"hanging by one square, one to spare", 24, {10, 11, 12, 13}, true},
  };
  for (const Case& c : cases) {
    const BoardPath path = PathOf(c.squares);
    ASSERT_EQ(PlainCompletion(c.chainLength).CanComplete(path), c.completable) << c.name;
    for (const bool early : {false, true}) {
      ChainCompletion completion(c.chainLength);
      if (early) completion.ProveHopelessEarly();
      EXPECT_EQ(completion.CanComplete(path), c.completable) << c.name << (early ? " early" : "");
    }
  }
}

// Whether a path's first chain goes on through a longer path, against the first chain worked out
// by trying every move; the longer paths go on from the path by completable squares, the lowest
// or not, so that both answers come up, and at 23 squares on the walks' dead ends are mended
// before the full search.
TEST(ChainCompletion, TellsWhetherTheFirstChainGoesThroughALongerPath) {
  std::mt19937 random(17);
  int through = 0;
  int notThrough = 0;
  for (int chainLength : {20, 23, 24, 25}) {
    ChainCompletion completion(chainLength);
    PlainCompletion plain(chainLength);
    for (int n = 0; n < 100; ++n) {
      const BoardPath path = RandomPath(6 + static_cast<int>(random() % 6), random);
      if (!plain.CanComplete(path)) continue;
      BoardPath longer = path;
      for (int more = 1 + static_cast<int>(random() % 4); more > 0; --more) {
        std::vector<int> completable;
        for (SquareSet next = Neighbours(longer.End()) & ~longer.visited; next != 0;
             next &= next - 1) {
          longer.Push(LowestSquare(next));
          if (plain.CanComplete(longer)) completable.push_back(longer.End());
          longer.Pop();
        }
        longer.Push(completable[random() % completable.size()]);
      }
      const bool expected = Begins(longer, *plain.FirstChain(path));
      ++(expected ? through : notThrough);
      ASSERT_EQ(completion.FirstChainGoesThrough(path, longer), expected)
          << chainLength << " " << path.visited << " " << longer.visited;
    }
  }
  EXPECT_GT(through, 20);
  EXPECT_GT(notThrough, 20);
}

// A walk made on the empty board vouches for a path only where the path can go on, at every
// length; and it does vouch, or it would save nothing: on the empty board for every square, and
// for many random paths.
TEST(EmptyBoardWalks, VouchOnlyForPathsThatGoOn) {
  std::mt19937 random(5);
  for (int square = 0; square < SquareCount; ++square) {
    for (int remaining = 1; remaining <= 12; ++remaining)
      EXPECT_TRUE(FollowsEmptyBoardWalk(SquareBit(square), square, remaining))
          << square << " " << remaining;
  }
  for (int chainLength = 3; chainLength <= SquareCount; ++chainLength) {
    PlainCompletion plain(chainLength);
    int vouched = 0;
    for (int n = 0; n < 300; ++n) {
      const BoardPath path = RandomPath(1 + static_cast<int>(random() % (chainLength - 1)), random);
      const int remaining = chainLength - path.length;
      if (remaining < 1 || !FollowsEmptyBoardWalk(path.visited, path.End(), remaining)) continue;
      ++vouched;
      ASSERT_TRUE(plain.CanComplete(path)) << chainLength << " " << path.visited;
    }
    if (chainLength <= 20) {
      EXPECT_GT(vouched, 30) << chainLength;
    }
  }
}

}  // namespace
