// The words a search has found so far, in the order found, with a hash index over their texts:
// the walk asks about a text at every path that spells a word, so the index is a flat table of
// positions, with no allocation per word and a hash made for short texts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "BoardSearchResult.h"

namespace wirdel::search {

class FoundWords {
 public:
  FoundWords();

  bool Contains(std::string_view text) const;
  // The text must not be there yet.
  void Add(ListedWord word);
  // Hands the words over in the order found, leaving none.
  std::vector<ListedWord> Take();

 private:
  std::size_t SlotOf(std::string_view text) const;
  void Grow();

  std::vector<ListedWord> words_;
  // 0 for an empty slot, else 1 + the word's position in words_.
  std::vector<std::uint32_t> slots_;
};

}  // namespace wirdel::search
