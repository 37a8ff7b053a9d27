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

// From the last chain with a text of its own to its text, or its prefix down to the shortest
// that no earlier chain begins with, that is, whose first chain is this one. firstSpelling(n)
// gives the first completable path spelling the text's first n letters.
template <class FirstSpelling>
LastCandidate CandidateOf(const BoardPath& chain, const SquareLetters& letters,
                          ChainCompletion& completion, const FirstSpelling& firstSpelling) {
  const int chainLength = completion.ChainLength();
  const std::string text = TextOf(chain, chainLength, letters);
  // The chain's first `length` squares grow into it first when no lower square at any place
  // after them leaves a chain. Each place is asked once, from the end back: places near the end
  // leave few squares to prove, and it is there that a lower square is most often found.
  BoardPath clear = chain;  // no place after this beginning has a lower square leaving a chain
  int lowered = -1;         // a place known to have one
  auto growsIntoChainFirst = [&](int length) {
    while (clear.length > length && lowered < length) {
      BoardPath shorter = clear;
      shorter.Pop();
      if (completion.FirstChainGoesThrough(shorter, clear))
        clear = shorter;
      else
        lowered = shorter.length;
    }
    return lowered < length;
  };
  // Here when the chain's beginning grows into the chain first and is the prefix's first path.
  auto firstMetHere = [&](int length) {
    return growsIntoChainFirst(length) && Begins(firstSpelling(text, length), chain);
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

}  // namespace

LastCandidate FindLastCandidate(const SquareLetters& letters, ChainCompletion& completion,
                                dict::LongWorkHost& host) {
  if (completion.ChainLength() > game::SquareCount) return {};
  if (completion.ChainLength() >= LongChain && HasFewLetters(letters)) {
    completion.ProveHopelessEarly();
    const std::optional<BoardPath> last = LastNewLongChain(letters, completion, host).Find();
    if (!last) return {std::nullopt, true};
    return CandidateOf(*last, letters, completion, [&](const std::string& text, int length) {
      return *FirstSpellingPath(std::string_view(text).substr(0, length), BoardPath{}, letters,
                                completion);
    });
  }
  // This walk met the first path of every prefix of the chain it finds, which spares
  // walking them again.
  LastNewChain walk(letters, completion, host);
  const std::optional<BoardPath> last = walk.Find();
  if (!last) return {std::nullopt, true};
  return CandidateOf(*last, letters, completion, [&](const std::string&, int length) {
    return walk.FirstSpellingOfFound(length);
  });
}

}  // namespace wirdel::search
