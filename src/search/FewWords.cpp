#include "FewWords.h"

namespace wirdel::search {

FewWords::FewWords(const dict::WordList& list, dict::WordList::Range words)
    : first_(words.first), count_(static_cast<std::uint8_t>(words.last - words.first)) {
  for (std::size_t at = 0; at < count_; ++at) {
    const std::string_view text = list[first_ + at];
    texts_[at] = text.data();
    lengths_[at] = text.size();
  }
}

// The entries are in order, so those with a letter lie together, after those that end there.
std::size_t FewWords::LettersAt(Part part, std::size_t depth, NextLetters& next) const {
  std::uint8_t at = part.first;
  while (at < part.last && lengths_[at] <= depth) ++at;
  std::size_t count = 0;
  while (at < part.last) {
    const unsigned char letter = UpperLetter(at, depth);
    const std::uint8_t first = at;
    while (++at < part.last && UpperLetter(at, depth) == letter) {
    }
    next[count++] = {letter, {first, at}};
  }
  return count;
}

}  // namespace wirdel::search
