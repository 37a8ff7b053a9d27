// A run of a few word-list entries past the prefix tree or on its last level, walked on without
// going back to the list: each entry's text is found once, when the walk comes to the run, and
// every path going on below narrows parts of the run by the letters of its squares. The list
// would find each text again for every path and every square around it, through an offset in one
// part of memory to the letters in another. Deep in a walk most runs hold one or two words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "WordList.h"

namespace wirdel::search {

class FewWords {
 public:
  static constexpr std::size_t Most = 24;

  // Entries [first, last) of the run, in the list's order.
  struct Part {
    std::uint8_t first = 0;
    std::uint8_t last = 0;
    bool Empty() const { return first >= last; }
  };
  // The entries of a part that have one letter next.
  struct Next {
    unsigned char letter;  // upper-case
    Part part;
  };
  using NextLetters = std::array<Next, Most>;

  // `words`, at most Most, share a prefix.
  FewWords(const dict::WordList& list, dict::WordList::Range words);

  Part All() const { return {0, count_}; }
  // The list's number of an entry of the run.
  std::size_t Entry(std::size_t at) const { return first_ + at; }
  std::size_t Length(std::size_t at) const { return lengths_[at]; }
  // Each letter that entries of `part` (which share their first `depth` letters) have at
  // `depth`, in order, with those entries; returns how many. The entries of exactly `depth`
  // letters, which come first, have none.
  std::size_t LettersAt(Part part, std::size_t depth, NextLetters& next) const;

 private:
  unsigned char UpperLetter(std::size_t at, std::size_t depth) const {
    return dict::UpperCase1250(static_cast<unsigned char>(texts_[at][depth]));
  }

  std::size_t first_;
  std::uint8_t count_;
  std::array<const char*, Most> texts_;
  std::array<std::size_t, Most> lengths_;
};

}  // namespace wirdel::search
