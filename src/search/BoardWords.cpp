#include "BoardWords.h"

#include <algorithm>

BoardWords::BoardWords(const SquareLetters& letters, const WordList& dictionary,
                       ChainCompletion& completion)
    : letters_(letters),
      dictionary_(dictionary),
      completion_(completion),
      shortestCandidate_(std::min(completion.ChainLength(), 3)) {}

void BoardWords::CollectFrom(int square) {
  if (completion_.ChainLength() > SquareCount) return;
  const WordList::Range words = dictionary_.Narrow(dictionary_.All(), 0, letters_[square]);
  if (words.Empty()) return;
  BoardPath path;
  path.Push(square);
  std::string text(1, letters_[square]);
  Walk(path, text, words);
}

// `words` are the entries beginning with `text`, the letters of `path`.
// Only a path that spells a word not found yet is proved to grow into a chain: on long chains
// nearly every path does, and most paths spell no word. A path that cannot grow takes every
// path going on from it along.
void BoardWords::Walk(BoardPath& path, std::string& text, WordList::Range words) {
  if (path.length >= shortestCandidate_ && dictionary_.StartsExactly(words, path.length) &&
      !seen_.contains(text)) {
    if (!completion_.CanComplete(path)) return;
    seen_.insert(text);
    found_.push_back({text, path});
  }
  if (path.length == completion_.ChainLength() || NothingLeftToFind(words)) return;
  for (SquareSet next = Neighbours(path.End()) & ~path.visited; next != 0; next &= next - 1) {
    const int square = LowestSquare(next);
    const WordList::Range longer = dictionary_.Narrow(words, path.length, letters_[square]);
    if (longer.Empty()) continue;
    path.Push(square);
    text += letters_[square];
    Walk(path, text, longer);
    text.pop_back();
    path.Pop();
  }
}

// On boards of few letters many paths spell the same words; once a few remaining
// words are all found, the paths that spell them again are not followed.
bool BoardWords::NothingLeftToFind(WordList::Range words) const {
  constexpr std::size_t FewWords = 16;
  if (words.last - words.first > FewWords) return false;
  for (std::size_t entry = words.first; entry < words.last; ++entry) {
    const std::string_view word = dictionary_[entry];
    const int length = int(word.size());
    if (length >= shortestCandidate_ && length <= completion_.ChainLength() &&
        !seen_.contains(word))
      return false;
  }
  return true;
}

namespace {

// A found word with the first chain its path grows into, where that chain is needed.
struct Listed {
  const ListedWord* word;
  BoardPath chain;
};

// Whether a's word is listed before b's: at an earlier first chain, or at the same chain and
// longer. Chains of paths that part part where the paths do; where one path begins the other,
// the longer is on the same chain when the shorter's chain goes through it, else on a later one.
bool ListedBefore(const Listed& a, const Listed& b) {
  const BoardPath& p = a.word->path;
  const BoardPath& q = b.word->path;
  if (Begins(p, q)) return !Begins(q, a.chain);
  if (Begins(q, p)) return Begins(p, b.chain);
  return StartsBelow(p, q, std::min(p.length, q.length));
}

}  // namespace

std::vector<ListedWord> BoardWords::ListingOrder() {
  std::vector<Listed> listed;
  listed.reserve(found_.size());
  for (std::size_t i = 0; i < found_.size(); ++i) {
    Listed entry{&found_[i], found_[i].path};
    // Only a path that another word's path goes on from needs its chain; in walk order such a
    // word comes right after it.
    if (i + 1 < found_.size() && Begins(found_[i].path, found_[i + 1].path))
      completion_.CompleteFirst(entry.chain);
    listed.push_back(entry);
  }
  std::sort(listed.begin(), listed.end(), ListedBefore);
  std::vector<ListedWord> words;
  words.reserve(listed.size());
  for (const Listed& entry : listed) words.push_back(*entry.word);
  return words;
}
