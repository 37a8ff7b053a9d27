#include "LastCandidate.h"

#include <algorithm>
#include <string_view>

#include "FirstSpellingPath.h"
#include "LastNewChain.h"
#include "LastNewLongChain.h"
#include "LetterVariety.h"

namespace wirdel::search {

namespace {

// On boards of few letters, from this length on the last new chain is found from each
// text's states (LastNewLongChain.h); elsewhere by walking down each text's paths.
constexpr int LongChain = 22;

std::optional<BoardPath> FindLastNewChain(const SquareLetters& letters, ChainCompletion& completion,
                                          dict::LongWorkHost& host) {
  if (completion.ChainLength() >= LongChain && HasFewLetters(letters)) {
    completion.ProveHopelessEarly();
    return LastNewLongChain(letters, completion, host).Find();
  }
  return LastNewChain(letters, completion, host).Find();
}

}  // namespace

LastCandidate FindLastCandidate(const SquareLetters& letters, ChainCompletion& completion,
                                dict::LongWorkHost& host) {
  const int chainLength = completion.ChainLength();
  if (chainLength > game::SquareCount) return {};
  // The last candidates come from the last chain with a text of its own: its text,
  // then its prefixes down to the shortest that no earlier chain begins with,
  // that is, whose first chain is this one.
  const std::optional<BoardPath> last = FindLastNewChain(letters, completion, host);
  if (!last) return {std::nullopt, true};
  const BoardPath& chain = *last;
  const std::string text = TextOf(chain, chainLength, letters);
  auto firstMetHere = [&](int length) {
    BoardPath first = *FirstSpellingPath(std::string_view(text).substr(0, length), BoardPath{},
                                         letters, completion);
    completion.CompleteFirst(first);
    return SameSquares(first, chain);
  };
  // A prefix first met on this chain has every longer prefix first met here too (the chains
  // that begin with the longer one are among those that begin with it), so the shortest is
  // found by halving. On nearly every board it is the whole text or all of it but the last
  // letter, which the first test tells apart.
  int shortest = chainLength;
  const int lowest = std::min(chainLength, 3);
  if (lowest < chainLength && firstMetHere(chainLength - 1)) {
    int low = lowest;
    shortest = chainLength - 1;
    while (low < shortest) {
      const int middle = low + (shortest - low) / 2;
      if (firstMetHere(middle))
        shortest = middle;
      else
        low = middle + 1;
    }
  }
  return {text.substr(0, shortest)};
}

}  // namespace wirdel::search
