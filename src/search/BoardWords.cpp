#include "BoardWords.h"

#include <algorithm>

#include "FewWords.h"

namespace wirdel::search {

using dict::WordList;

BoardWords::BoardWords(const SquareLetters& letters, const WordList& dictionary,
                       ChainCompletion& completion)
    : letters_(letters),
      dictionary_(dictionary),
      completion_(completion),
      shortestCandidate_(std::min(completion.ChainLength(), 3)),
      chains_(completion.KeepsChains()) {}

void BoardWords::CollectFrom(int square) {
  if (completion_.ChainLength() > game::SquareCount) return;
  const WordList::Range words = dictionary_.Narrow(dictionary_.All(), 0, letters_[square]);
  if (words.Empty()) return;
  BoardPath path;
  path.Push(square);
  Walk(path, words);
}

// `words` are the entries beginning with the letters of `path`, whose text is made only for a
// word found.
// Only a path that spells a word not found yet is proved to grow into a chain: on long chains
// nearly every path does, and most paths spell no word. A path that cannot grow takes every
// path going on from it along.
void BoardWords::Walk(BoardPath& path, WordList::Range words) {
  const bool newWord = path.length >= shortestCandidate_ &&
                       dictionary_.StartsExactly(words, path.length) &&
                       !found_.Contains(words.first);
  if (newWord) {
    if (!completion_.CanComplete(path)) return;
    found_.Add(words.first, WordOn(path));
    chains_.Keep(completion_.LastChain());
  }
  if (path.length == completion_.ChainLength()) return;
  // The word just found needs no second look.
  if (NothingLeftToFind(newWord ? WordList::Range{words.first + 1, words.last} : words)) return;
  const std::size_t depth = path.length;
  // Past the tree, and on its last level, whose nodes have no letters after them.
  if ((words.node == WordList::NoNode || depth >= dict::PrefixTree::Depth) &&
      words.last - words.first <= FewWords::Most) {
    const FewWords few(dictionary_, words, depth);
    WalkOn(path, [&](char letter) { return few.Narrow(letter); });
  } else {
    WalkOn(path, [&](char letter) { return dictionary_.Narrow(words, depth, letter); });
  }
}

// On to each square around the path's end whose letter some entry has next.
template <class Narrow>
void BoardWords::WalkOn(BoardPath& path, const Narrow& narrow) {
  for (SquareSet next = Neighbours(path.End()) & ~path.visited; next != 0; next &= next - 1) {
    const int square = LowestSquare(next);
    const WordList::Range longer = narrow(letters_[square]);
    if (longer.Empty()) continue;
    path.Push(square);
    Walk(path, longer);
    path.Pop();
  }
}

ListedWord BoardWords::WordOn(const BoardPath& path) const {
  return {TextOf(path, path.length, letters_), path};
}

// On boards of few letters many paths spell the same words; once a few remaining
// words are all found, the paths that spell them again are not followed. A word the list holds
// twice is found by its first entry only: the second keeps the walk going, which is safe.
bool BoardWords::NothingLeftToFind(WordList::Range words) const {
  constexpr std::size_t FewWords = 16;
  if (words.last - words.first > FewWords) return false;
  for (std::size_t entry = words.first; entry < words.last; ++entry) {
    const std::string_view word = dictionary_[entry];
    const int length = int(word.size());
    if (length >= shortestCandidate_ && length <= completion_.ChainLength() &&
        !found_.Contains(entry))
      return false;
  }
  return true;
}

// The words are found in walk order, each before the words its path begins, and the listing
// keeps that order but for one thing: a word comes after the longer words that lie on its first
// chain, the longest first. Those come right after it, each beginning with the one before, as a
// found path leaving that chain lower down would grow into a lower chain; the next found word
// that leaves the chain does so higher up and is listed later.
std::vector<ListedWord> BoardWords::TakeInListingOrder() {
  std::vector<ListedWord> words = found_.Take();
  if (chains_.Empty()) {
    PutInListingOrder(words, [](std::size_t) { return false; });
  } else {
    PutInListingOrder(words, [&](std::size_t place) {
      return chains_.LeavesLower(place - 1, words[place - 1].path, words[place].path);
    });
  }
  return words;
}

// `leftLower(place)` tells at once, of some words, that the word before has a lower first chain
// than any through their path.
template <class LeftLower>
void BoardWords::PutInListingOrder(std::vector<ListedWord>& words, const LeftLower& leftLower) {
  for (auto first = words.begin(); first != words.end();) {
    auto last = first + 1;
    while (last != words.end() && Begins((last - 1)->path, last->path) &&
           !leftLower(std::size_t(last - words.begin())) &&
           completion_.FirstChainGoesThrough((last - 1)->path, last->path))
      ++last;
    std::reverse(first, last);
    first = last;
  }
}

}  // namespace wirdel::search
