#include "BoardWords.h"

#include <algorithm>

BoardWords::BoardWords(const SquareLetters& letters, const WordList& dictionary,
                       ChainCompletion& completion)
    : letters_(letters),
      dictionary_(dictionary),
      completion_(completion),
      shortestCandidate_(std::min(completion.ChainLength(), 3)) {}

void BoardWords::CollectFrom(int square) {
  const WordList::Range words = dictionary_.Narrow(dictionary_.All(), 0, letters_[square]);
  if (words.Empty()) return;
  BoardPath path;
  path.Push(square);
  std::string text(1, letters_[square]);
  Walk(path, text, words);
}

// `words` are the entries beginning with `text`, the letters of `path`.
void BoardWords::Walk(BoardPath& path, std::string& text, WordList::Range words) {
  if (!completion_.CanComplete(path)) return;
  if (path.length >= shortestCandidate_ && dictionary_.StartsExactly(words, path.length) &&
      seen_.insert(text).second)
    found_.push_back({text, path});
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

std::vector<ListedWord> BoardWords::ListingOrder() {
  struct Listed {
    BoardPath chain;
    const ListedWord* word;
  };
  std::vector<Listed> listed;
  listed.reserve(found_.size());
  for (const ListedWord& found : found_) {
    BoardPath chain = found.path;
    completion_.CompleteFirst(chain);
    listed.push_back({chain, &found});
  }
  const int chainLength = completion_.ChainLength();
  std::sort(listed.begin(), listed.end(), [chainLength](const Listed& a, const Listed& b) {
    if (StartsBelow(a.chain, b.chain, chainLength)) return true;
    if (StartsBelow(b.chain, a.chain, chainLength)) return false;
    return a.word->text.size() > b.word->text.size();
  });
  std::vector<ListedWord> words;
  words.reserve(listed.size());
  for (const Listed& entry : listed) words.push_back(*entry.word);
  return words;
}
