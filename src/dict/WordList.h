// The dictionary's word list, compact: every word lives in one byte buffer, its length in front
// of it, and is reached through a 32-bit offset, so millions of short words cost about their own
// bytes plus five each. Adding only appends to the buffer; sorting makes the offsets, in their
// exact room, grouping them by their first two letters straight from the buffer and then sorting
// each group, and then makes the tree of prefixes that narrowing uses. Empty entries are
// all alike and only counted. Sorting and searching share one order, the byte order of the
// upper-cased Windows-1250 text, so letter case never matters.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "CodePage1250.h"
#include "GrowingArray.h"
#include "PrefixTree.h"

namespace wirdel::dict {

class WordList {
 public:
  // A run of sorted entries [first, last) that share a prefix; `node` is the prefix's node in
  // the prefix tree, where Narrow or All gave the range and the tree has one. A range with a
  // node holds all of that node's entries: a part of one is made without it.
  static constexpr std::uint32_t NoNode = UINT32_MAX;
  struct Range {
    std::size_t first = 0;
    std::size_t last = 0;
    std::uint32_t node = NoNode;
    bool Empty() const { return first >= last; }
  };

  void Clear();
  // Appends the word upper-cased; false, with the list unchanged, when the list cannot hold it
  // (4 GiB of word bytes, or no memory left).
  bool AddUpperCase(std::string_view word);
  // Adds every entry of `other` and empties it; the list is then unsorted. False, with both
  // unchanged, when the list cannot hold them all.
  bool TakeOver(WordList& other);
  // False, with the list left unsorted, when there is no memory for its index of entries.
  bool Sort();

  std::size_t Count() const { return emptyCount_ + wordCount_; }
  // Empty entries come first, also before sorting; the others in the order added until sorted.
  // Unsorted, an entry is reached by walking over the words before it: fine for checking a list,
  // too slow for work.
  std::string_view operator[](std::size_t index) const;

  // Binary search of a sorted list; the letter case of `word` does not matter.
  bool Contains(std::string_view word) const;

  // Prefix lookups on a sorted list, narrowed one letter at a time: All() is
  // the empty prefix; Narrow(range, depth, letter) keeps the entries of
  // `range` (which share their first `depth` letters) whose next letter is
  // `letter`; StartsExactly(range, depth) tells whether the range's first entry
  // is the prefix itself, that is, the prefix is a word. The first letters are
  // looked up in a tree that Sort builds (PrefixTree.h), the others binary searched.
  Range All() const { return {0, Count(), tree_.Empty() ? NoNode : 0}; }
  // Inline, as the word search narrows thousands of times a board, mostly within the tree.
  Range Narrow(Range within, std::size_t depth, char letter) const {
    const auto byte = static_cast<unsigned char>(letter);
    // The tree's last level has no letters after it.
    if (depth < PrefixTree::Depth && within.node != NoNode) {
      const std::uint32_t child = tree_.Child(depth, within.node, byte);
      if (child == PrefixTree::NoChild) return {within.last, within.last};
      const PrefixTree::Node& node = tree_.At(depth + 1, child);
      return {node.First(), node.Last(), child};
    }
    return NarrowBySearch(within, depth, UpperCase1250(byte));
  }
  // Hints for a walk that will soon read a range's entries and has other work meanwhile, so that
  // their cache misses overlap rather than come one after another: where the range's entries lie,
  // then, once that has come, the letters of its first. They read nothing outside the range.
  void PrefetchPlaces(Range range) const {
    if (!HasOffsets() || range.last <= std::max(range.first, emptyCount_)) return;
    __builtin_prefetch(&offsets_[std::max(range.first, emptyCount_) - emptyCount_]);
    __builtin_prefetch(&offsets_[range.last - 1 - emptyCount_]);
  }
  void PrefetchFirstText(Range range) const {
    if (!HasOffsets() || range.last <= std::max(range.first, emptyCount_)) return;
    __builtin_prefetch(bytes_.Data() + offsets_[std::max(range.first, emptyCount_) - emptyCount_]);
  }
  // Inline too: the word search asks it of nearly every path it walks, mostly within the tree.
  bool StartsExactly(Range range, std::size_t depth) const {
    if (range.node != NoNode) return tree_.At(depth, range.node).IsEntry();
    return !range.Empty() && (*this)[range.first].size() == depth;
  }

 private:
  // Stores the word's length and returns where its letters go, for the caller to write; none
  // when the list cannot hold it.
  std::optional<char*> Append(std::string_view word);
  // Narrow beyond the tree: a binary search on the letter at `depth`, upper-cased.
  Range NarrowBySearch(Range within, std::size_t depth, unsigned char wanted) const;
  // Entries are reached through offsets once Sort has made them.
  bool HasOffsets() const { return offsets_.Size() != 0; }
  std::string_view NonEmpty(std::size_t index) const;
  std::optional<std::vector<std::uint32_t>> GroupByPrefix();

  // The non-empty entries, one after another in the order added.
  GrowingArray<unsigned char> bytes_;
  std::size_t wordCount_ = 0;
  // Where each non-empty entry starts in bytes_, in sorted order; made by Sort.
  GrowingArray<std::uint32_t> offsets_;
  std::size_t emptyCount_ = 0;
  // Empty while the list is not sorted.
  PrefixTree tree_;
};

}  // namespace wirdel::dict
