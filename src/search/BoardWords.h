// The dictionary words the computer search lists, found by walking the board and
// the sorted word list together, so that only paths beginning some word are
// followed. A word counts when the first path spelling it grows into a chain, and
// it is listed where the game's search adds it: at the first chain that path grows
// into, after the longer words of the same chain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BoardPath.h"
#include "BoardSearchResult.h"
#include "ChainCompletion.h"
#include "FoundWords.h"
#include "KeptChains.h"
#include "WordList.h"

namespace wirdel::search {

class BoardWords {
 public:
  // The dictionary must be sorted.
  BoardWords(const SquareLetters& letters, const dict::WordList& dictionary,
             ChainCompletion& completion);

  // Collects the words whose first path starts on `square`; call for the squares in order.
  void CollectFrom(int square);
  // Hands the words over in listing order, once every start square is collected.
  std::vector<ListedWord> TakeInListingOrder();

 private:
  void Walk(BoardPath& path, dict::WordList::Range words);
  template <class Narrow>
  void WalkOn(BoardPath& path, const Narrow& narrow);
  bool NothingLeftToFind(dict::WordList::Range words) const;
  template <class LeftLower>
  void PutInListingOrder(std::vector<ListedWord>& words, const LeftLower& leftLower);
  // The word the path spells, as listed.
  ListedWord WordOn(const BoardPath& path) const;

  const SquareLetters& letters_;
  const dict::WordList& dictionary_;
  ChainCompletion& completion_;
  // Chains shorter than three squares give only their full texts as candidates.
  const int shortestCandidate_;
  // Each word with the first path that spells it and grows into a chain.
  FoundWords found_;
  KeptChains chains_;
};

}  // namespace wirdel::search
