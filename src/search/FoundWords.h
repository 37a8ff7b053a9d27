// The words a search has found so far, in the order found, with a hash index over their entries
// in the word list: the walk asks about a word at every path that spells one, and it knows the
// word's entry there (the first of the range it has narrowed to), so the index hashes one
// number instead of a text and compares numbers instead of letters.
#pragma once

#include <cstddef>
#include <vector>

#include "BoardSearchResult.h"

namespace wirdel::search {

class FoundWords {
 public:
  FoundWords();

  // `entry` is the word's position in the word list; the first entry of a text stands for it.
  bool Contains(std::size_t entry) const;
  // The entry must not be there yet.
  void Add(std::size_t entry, ListedWord word);
  // Hands the words over in the order found, leaving none.
  std::vector<ListedWord> Take();

 private:
  std::size_t SlotOf(std::size_t entry) const;
  void Grow();

  std::vector<ListedWord> words_;
  // 0 for an empty slot, else 1 + the entry.
  std::vector<std::size_t> slots_;
};

}  // namespace wirdel::search
