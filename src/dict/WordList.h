// The dictionary's word list, compact: every word lives in one byte buffer
// and is reached through an offset, so millions of short words cost a few
// bytes each instead of a heap string each. Sorting and searching share one
// order, the byte order of the upper-cased Windows-1250 text, so letter case
// never matters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class WordList {
 public:
  // A run of sorted entries [first, last) that share a prefix.
  struct Range {
    std::size_t first = 0;
    std::size_t last = 0;
    bool Empty() const { return first >= last; }
  };

  void Clear();
  void Add(std::string_view word);
  void Sort();

  std::size_t Count() const { return entries_.size(); }
  std::string_view operator[](std::size_t index) const;

  // Binary search of a sorted list; the letter case of `word` does not matter.
  bool Contains(std::string_view word) const;

  // Prefix lookups on a sorted list, narrowed one letter at a time: All() is
  // the empty prefix; Narrow(range, depth, letter) keeps the entries of
  // `range` (which share their first `depth` letters) whose next letter is
  // `letter`; StartsExactly(range, depth) tells whether the range's first entry
  // is the prefix itself, that is, the prefix is a word.
  Range All() const { return {0, entries_.size()}; }
  Range Narrow(Range within, std::size_t depth, char letter) const;
  bool StartsExactly(Range range, std::size_t depth) const;

 private:
  struct Entry {
    std::uint64_t offset;
    std::uint32_t length;
  };
  std::string bytes_;
  std::vector<Entry> entries_;
};
