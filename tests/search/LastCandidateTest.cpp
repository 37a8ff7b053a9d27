#include "LastCandidate.h"

#include <gtest/gtest.h>

#include "TestBoards.h"
#include "TestHosts.h"

using namespace wirdel::search;
using namespace wirdel::support;

namespace {

// The last candidate found the obvious way, for lengths the literal search cannot
// reach: chains from the last one backwards until one is the first chain to
// spell its text, then that chain's shortest prefix that no earlier chain begins
// with. Quick on boards of many letters, where most texts are spelt once.
class ReverseWalk {
 public:
  ReverseWalk(const SquareLetters& letters, ChainCompletion& completion)
      : letters_(letters), completion_(completion), length_(completion.ChainLength()) {}

  std::string LastCandidate() {
    BoardPath chain;
    EXPECT_TRUE(LastNewChainFrom(chain));
    const std::string text = TextOf(chain, length_, letters_);
    for (int prefix = std::min(length_, 3); prefix < length_; ++prefix) {
      if (SameSquares(FirstChainBeginning(text.substr(0, prefix)), chain))
        return text.substr(0, prefix);
    }
    return text;
  }

 private:
  bool LastNewChainFrom(BoardPath& path) {
    if (path.length == length_)
      return SameSquares(FirstChainBeginning(TextOf(path, length_, letters_)), path);
    SquareSet next = path.length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
    for (; next != 0; next &= ~SquareBit(HighestSquare(next))) {
      path.Push(HighestSquare(next));
      if (completion_.CanComplete(path) && LastNewChainFrom(path)) return true;
      path.Pop();
    }
    return false;
  }

  BoardPath FirstChainBeginning(const std::string& text) {
    BoardPath path;
    EXPECT_TRUE(FirstChainFrom(path, text));
    return path;
  }

  bool FirstChainFrom(BoardPath& path, const std::string& text) {
    if (path.length == length_) return true;
    SquareSet next = path.length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
    for (; next != 0; next &= next - 1) {
      const int square = LowestSquare(next);
      if (path.length < int(text.size()) && letters_[square] != text[path.length]) continue;
      path.Push(square);
      if (completion_.CanComplete(path) && FirstChainFrom(path, text)) return true;
      path.Pop();
    }
    return false;
  }

  const SquareLetters& letters_;
  ChainCompletion& completion_;
  const int length_;
};

TEST(LastCandidate, OfLongChainsIsWhereTheReverseWalkFindsIt) {
  PoolBoards pool(99);
  for (int n = 0; n < 12 && !testing::Test::HasFailure(); ++n) {
    const SquareLetters letters = SquareLettersOf(pool.Next());
    for (int length : {10, 17, 25}) {
      SCOPED_TRACE(std::string(letters.begin(), letters.end()) + " at length " +
                   std::to_string(length));
      ChainCompletion completion(length);
      SilentHost host;
      const std::optional<std::string> fast = FindLastCandidate(letters, completion, host).text;
      ChainCompletion checkCompletion(length);
      EXPECT_EQ(fast, ReverseWalk(letters, checkCompletion).LastCandidate());
    }
  }
}

}  // namespace
