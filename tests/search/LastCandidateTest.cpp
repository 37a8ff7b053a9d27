#include "LastCandidate.h"

#include <gtest/gtest.h>

#include <string_view>

#include "FirstSpellingPath.h"
#include "LastNewChain.h"
#include "LastNewLongChain.h"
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

struct BoardAtLength {
  std::string board;
  int length;
};

// The given cases, then six boards drawn from the pool with the seed, each at every length given.
std::vector<BoardAtLength> WithDrawnBoards(std::vector<BoardAtLength> cases, std::uint32_t seed,
                                           std::initializer_list<int> lengths) {
  PoolBoards pool(seed);
  for (int n = 0; n < 6; ++n) {
    std::string letters;
    for (const std::string& square : pool.Next()) letters += square;
    for (int length : lengths) cases.push_back({letters, length});
  }
  return cases;
}

}  // namespace

// Both walks are exact at every length, so on boards where the walk down each text's paths is
// quick they must find the same chain: boards of three letters, one of a single letter but for
// one square, and boards drawn from the pool.
TEST(LastNewLongChain, FindsTheChainTheWalkDownEachTextFinds) {
  const std::vector<BoardAtLength> cases = WithDrawnBoards(
      {
          {"BACACAAAAAAAABBBCBCACCCBB", 22},
          {"BACACAAAAAAAABBBCBCACCCBB", 25},
          {"ABCCABACCCCACCAABBACCBBBB", 22},
          {"ABCCABACCCCACCAABBACCBBBB", 25},
          {"CACAAABBBBABACCBBBBBCACBA", 22},
          {"CACAAABBBBABACCBBBBBCACBA", 25},
          {"CACBACAABAACACBAABCAABCAC", 25},
          {"AAAAAAAAAAAAAAAAAAAAAAAAB", 22},
      },
      5, {22, 23, 24, 25});
  for (const BoardAtLength& c : cases) {
    SCOPED_TRACE(std::string(c.board) + " at length " + std::to_string(c.length));
    const SquareLetters letters = SquareLettersOf(BoardOf(c.board));
    SilentHost host;
    ChainCompletion walkCompletion(c.length), statesCompletion(c.length);
    const std::optional<BoardPath> walked = LastNewChain(letters, walkCompletion, host).Find();
    const std::optional<BoardPath> fromStates =
        LastNewLongChain(letters, statesCompletion, host).Find();
    ASSERT_TRUE(walked && fromStates);
    EXPECT_EQ(TextOf(*fromStates, c.length, letters), TextOf(*walked, c.length, letters));
    EXPECT_TRUE(SameSquares(*fromStates, *walked));
  }
}

// The walk hands on the first path of each prefix of the chain it finds, most of them made from
// the shorter prefix's first path and a square more: each must be the path a walk up from the
// first square finds. Boards of few letters, where many paths spell a text, and boards drawn
// from the pool.
TEST(LastNewChain, HandsOnTheFirstPathOfEachPrefixOfItsChain) {
  const std::vector<BoardAtLength> cases = WithDrawnBoards(
      {
          {"BACACAAAAAAAABBBCBCACCCBB", 9},
          {"BACACAAAAAAAABBBCBCACCCBB", 12},
          {"ABCCABACCCCACCAABBACCBBBB", 11},
          {"AAAAAAAAAAAAAAAAAAAAAAAAB", 8},
          {"AAAAAAAAAAAAAAAAAAAAAAAAB", 14},
      },
      17, {6, 13, 19, 25});
  for (const BoardAtLength& c : cases) {
    SCOPED_TRACE(std::string(c.board) + " at length " + std::to_string(c.length));
    const SquareLetters letters = SquareLettersOf(BoardOf(c.board));
    SilentHost host;
    ChainCompletion walkCompletion(c.length), checkCompletion(c.length);
    LastNewChain walk(letters, walkCompletion, host);
    const std::optional<BoardPath> chain = walk.Find();
    ASSERT_TRUE(chain);
    const std::string text = TextOf(*chain, c.length, letters);
    for (int length = 0; length < c.length; ++length) {
      SCOPED_TRACE("prefix of " + std::to_string(length));
      const std::optional<BoardPath> first = FirstSpellingPath(
          std::string_view(text).substr(0, length), BoardPath{}, letters, checkCompletion);
      ASSERT_TRUE(first);
      EXPECT_TRUE(SameSquares(walk.FirstSpellingOfFound(length), *first));
    }
  }
}
