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
  if (completion.ChainLength() >= LongChain && HasFewLetters(letters))
    return LastNewLongChain(letters, completion, host).Find();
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
  for (int length = std::min(chainLength, 3); length < chainLength; ++length) {
    BoardPath first = *FirstSpellingPath(std::string_view(text).substr(0, length), BoardPath{},
                                         letters, completion);
    completion.CompleteFirst(first);
    if (SameSquares(first, chain)) return {text.substr(0, length)};
  }
  return {text};
}

}  // namespace wirdel::search
