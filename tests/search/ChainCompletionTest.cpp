#include "ChainCompletion.h"

#include <gtest/gtest.h>

#include "EmptyBoardWalks.h"
#include "RandomPaths.h"

#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace wirdel::game;
using namespace wirdel::search;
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
// hopeless states ruled out down to a few squares to go, as on boards of few letters.
TEST(ChainCompletion, AgreesWithTryingEveryMove) {
  std::mt19937 random(11);
  int hopeless = 0;
  for (const bool early : {false, true})
    for (int chainLength : {20, 23, 24, 25}) {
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
