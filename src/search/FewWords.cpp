#include "FewWords.h"

#include "WordOrder.h"

namespace wirdel::search {

FewWords::FewWords(const dict::WordList& list, dict::WordList::Range words, std::size_t depth)
    : words_(words) {
  for (std::size_t entry = words.first; entry < words.last; ++entry) {
    const std::string_view word = list[entry];
    next_[entry - words.first] = word.size() <= depth ? -1 : int{dict::UpperLetterAt(word, depth)};
  }
}

// The entries are in order, so those with the letter lie together.
dict::WordList::Range FewWords::Narrow(char letter) const {
  const int wanted = dict::UpperCase1250(static_cast<unsigned char>(letter));
  const std::size_t count = words_.last - words_.first;
  std::size_t first = 0;
  while (first < count && next_[first] < wanted) ++first;
  std::size_t last = first;
  while (last < count && next_[last] == wanted) ++last;
  return {words_.first + first, words_.first + last};
}

}  // namespace wirdel::search
