// The dictionary words the computer search lists, found by walking the board and
// the sorted word list together, so that only paths beginning some word are
// followed. A word counts when the first path spelling it grows into a chain, and
// it is listed where the game's search adds it: at the first chain that path grows
// into, after the longer words of the same chain.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BoardPath.h"
#include "BoardSearchResult.h"
#include "ChainCompletion.h"
#include "FewWords.h"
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
  // The walks below are inline in one another where marked so: each step of the walk is a few
  // dozen instructions, and a call more or less per step shows.
  void Walk(BoardPath& path, dict::WordList::Range words);
  [[gnu::always_inline]] void WalkOn(BoardPath& path, dict::WordList::Range words);
  // The same from the tree's last level with children on, where what the walk reads lies far
  // apart and mostly out of the caches.
  void WalkOnDeep(BoardPath& path, dict::WordList::Range words);
  // The same past the tree, in a run of few entries read once.
  void WalkFew(BoardPath& path, const FewWords& few, FewWords::Part part);
  [[gnu::always_inline]] void WalkOnFew(BoardPath& path, const FewWords& few, FewWords::Part part);
  // What every walk does at a path whose entries begin at `first`, the path's own text when
  // `spellsFirst`: a word not found yet is added if the path grows into a chain. Returns the first
  // entry that may be left to find below, or GoNoFurther.
  static constexpr std::size_t GoNoFurther = SIZE_MAX;
  [[gnu::always_inline]] std::size_t Meet(const BoardPath& path, std::size_t first,
                                          bool spellsFirst);
  // Adds the word `path` spells, at entry `first`, when the path grows into a chain; false when
  // it cannot.
  [[gnu::noinline]] bool AddIfItGrows(const BoardPath& path, std::size_t first);
  template <class LengthOf>
  bool NothingLeftToFind(std::size_t first, std::size_t last, const LengthOf& lengthOf) const;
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
  // The squares of each upper-case letter, for the walk past the tree to go on only to those that
  // some entry has next.
  std::array<SquareSet, 256> squaresOfLetter_{};
  KeptChains chains_;
};

}  // namespace wirdel::search
