// A run of a few word-list entries past the prefix tree or on its last level, narrowed by the
// letters of the squares around a path's end: the letter each entry has next is read once, and each
// square finds its entries by a scan of those few letters, where a binary search for each square
// would read the same words from the list again and again. Deep in a walk most runs hold one or two
// words.
#pragma once

#include <array>
#include <cstddef>

#include "WordList.h"

namespace wirdel::search {

class FewWords {
 public:
  static constexpr std::size_t Most = 24;

  // `words` share their first `depth` letters and are at most Most.
  FewWords(const dict::WordList& list, dict::WordList::Range words, std::size_t depth);

  // The entries whose letter at `depth` is `letter`, as WordList::Narrow gives them.
  dict::WordList::Range Narrow(char letter) const;

 private:
  dict::WordList::Range words_;
  // The upper-case letter of each entry at `depth`, or -1 for an entry that ends there.
  std::array<int, Most> next_{};
};

}  // namespace wirdel::search
