#include "BoardWords.h"

#include <algorithm>

#include "CodePage1250.h"

namespace wirdel::search {

using dict::WordList;

namespace {

unsigned char UpperLetter(char letter) {
  return dict::UpperCase1250(static_cast<unsigned char>(letter));
}

}  // namespace

BoardWords::BoardWords(const SquareLetters& letters, const WordList& dictionary,
                       ChainCompletion& completion)
    : letters_(letters),
      dictionary_(dictionary),
      completion_(completion),
      shortestCandidate_(std::min(completion.ChainLength(), 3)),
      chains_(completion.KeepsChains()) {
  for (int square = 0; square < game::SquareCount; ++square)
    squaresOfLetter_[UpperLetter(letters[square])] |= SquareBit(square);
}

void BoardWords::CollectFrom(int square) {
  if (completion_.ChainLength() > game::SquareCount) return;
  const WordList::Range words = dictionary_.Narrow(dictionary_.All(), 0, letters_[square]);
  if (words.Empty()) return;
  BoardPath path;
  path.Push(square);
  Walk(path, words);
}

// Only a path that spells a word not found yet is proved to grow into a chain: on long chains
// nearly every path does, and most paths spell no word. A path that cannot grow takes every
// path going on from it along.
inline std::size_t BoardWords::Meet(const BoardPath& path, std::size_t first, bool spellsFirst) {
  const bool newWord = path.length >= shortestCandidate_ && spellsFirst && !found_.Contains(first);
  if (newWord && !AddIfItGrows(path, first)) return GoNoFurther;
  if (path.length == completion_.ChainLength()) return GoNoFurther;
  // The word just found needs no second look.
  return newWord ? first + 1 : first;
}

bool BoardWords::AddIfItGrows(const BoardPath& path, std::size_t first) {
  if (!completion_.CanComplete(path)) return false;
  found_.Add(first, WordOn(path));
  chains_.Keep(completion_.LastChain());
  return true;
}

// `words` are the entries beginning with the letters of `path`, whose text is made only for a
// word found.
void BoardWords::Walk(BoardPath& path, WordList::Range words) {
  const std::size_t left = Meet(path, words.first, dictionary_.StartsExactly(words, path.length));
  if (left == GoNoFurther || NothingLeftToFind(left, words.last, [&](std::size_t entry) {
        return dictionary_[entry].size();
      }))
    return;
  // Past the tree, and on its last level, whose nodes have no letters after them.
  if ((words.node == WordList::NoNode || path.length >= int(dict::PrefixTree::Depth)) &&
      words.last - words.first <= FewWords::Most) {
    const FewWords few(dictionary_, words);
    WalkOnFew(path, few, few.All());
  } else if (path.length >= int(dict::PrefixTree::LastParent)) {
    WalkOnDeep(path, words);
  } else {
    WalkOn(path, words);
  }
}

// On to each square around the path's end whose letter some entry has next.
inline void BoardWords::WalkOn(BoardPath& path, WordList::Range words) {
  const std::size_t depth = path.length;
  for (SquareSet next = Neighbours(path.End()) & ~path.visited; next != 0; next &= next - 1) {
    const int square = LowestSquare(next);
    const WordList::Range longer = dictionary_.Narrow(words, depth, letters_[square]);
    if (longer.Empty()) continue;
    path.Push(square);
    Walk(path, longer);
    path.Pop();
  }
}

// Every square's entries are found first, asking the memory for where they lie, and the first
// text of the next square's entries is asked for before the walk goes down the square before:
// the misses of the squares overlap instead of each waiting for the last.
void BoardWords::WalkOnDeep(BoardPath& path, WordList::Range words) {
  struct Step {
    int square;
    WordList::Range words;
  };
  std::array<Step, 8> steps;
  std::size_t count = 0;
  const std::size_t depth = path.length;
  for (SquareSet next = Neighbours(path.End()) & ~path.visited; next != 0; next &= next - 1) {
    const int square = LowestSquare(next);
    const WordList::Range longer = dictionary_.Narrow(words, depth, letters_[square]);
    if (longer.Empty()) continue;
    dictionary_.PrefetchPlaces(longer);
    steps[count++] = {square, longer};
  }
  for (std::size_t at = 0; at < count; ++at) {
    if (at + 1 < count) dictionary_.PrefetchFirstText(steps[at + 1].words);
    path.Push(steps[at].square);
    Walk(path, steps[at].words);
    path.Pop();
  }
}

void BoardWords::WalkFew(BoardPath& path, const FewWords& few, FewWords::Part part) {
  const std::size_t left =
      Meet(path, few.Entry(part.first), few.Length(part.first) == std::size_t(path.length));
  if (left == GoNoFurther || NothingLeftToFind(left, few.Entry(part.last), [&](std::size_t entry) {
        return few.Length(entry - few.Entry(0));
      }))
    return;
  WalkOnFew(path, few, part);
}

// The letters the entries have next are few, and the squares around the path's end that hold
// one of them fewer still: only those are visited, each to the entries of its letter.
inline void BoardWords::WalkOnFew(BoardPath& path, const FewWords& few, FewWords::Part part) {
  FewWords::NextLetters next;
  const std::size_t count = few.LettersAt(part, path.length, next);
  SquareSet wanted = 0;
  for (std::size_t at = 0; at < count; ++at) wanted |= squaresOfLetter_[next[at].letter];
  for (SquareSet squares = wanted & Neighbours(path.End()) & ~path.visited; squares != 0;
       squares &= squares - 1) {
    const int square = LowestSquare(squares);
    const unsigned char letter = UpperLetter(letters_[square]);
    std::size_t at = 0;
    while (next[at].letter != letter) ++at;
    path.Push(square);
    WalkFew(path, few, next[at].part);
    path.Pop();
  }
}

ListedWord BoardWords::WordOn(const BoardPath& path) const {
  return {TextOf(path, path.length, letters_), path};
}

// On boards of few letters many paths spell the same words; once a few remaining
// words are all found, the paths that spell them again are not followed. A word the list holds
// twice is found by its first entry only: the second keeps the walk going, which is safe.
template <class LengthOf>
bool BoardWords::NothingLeftToFind(std::size_t first, std::size_t last,
                                   const LengthOf& lengthOf) const {
  constexpr std::size_t FewLeft = 16;
  if (last - first > FewLeft) return false;
  for (std::size_t entry = first; entry < last; ++entry) {
    const int length = int(lengthOf(entry));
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
