// The first letters of a sorted word list as a small tree: the root stands for every entry, and
// each node for the entries that begin with one prefix of up to PrefixTree::Depth letters, with
// where they lie in the list and its nodes one letter longer. Narrowing a prefix by a letter is
// then a look at a few bytes of this tree instead of a binary search through the words, which
// reads a word from another part of memory at every step. Deeper prefixes have few entries, so
// a binary search over them stays cheap. Letters are the upper-case forms, as the list orders them.
//
// A node finds its child for a letter of the Polish alphabet in an index of its own, one byte a
// letter, instead of scanning its children: the word search narrows thousands of times a board,
// and a scan's exit is a branch no predictor learns. The index costs 36 bytes a node on the
// levels that have children, six megabytes for the whole Polish list, and lies beside where the
// children begin. Other bytes, rare in words, share one slot that scans.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CodePage1250.h"

namespace wirdel::dict {

class WordList;

class PrefixTree {
 public:
  // Six letters: the sixth level takes a tenth to a sixth off the word search's instructions at
  // lengths from 6 up, for 8 MB on the Polish list; a seventh would take 14 MB more for a few
  // percent.
  static constexpr std::size_t Depth = 6;

  struct Node {
    std::uint32_t first;  // the entries [first, last) begin with the node's prefix
    std::uint32_t last;
  };

  // One pass over the sorted list.
  void Build(const WordList& list);
  void Clear();
  bool Empty() const { return levels_[0].nodes.empty(); }

  // Nodes are numbered on each level, the prefixes of one length, in list order; the root is
  // node 0 of length 0. Node `node` of the prefixes of `length` letters, which must be there.
  const Node& At(std::size_t length, std::uint32_t node) const {
    return levels_[length].nodes[node];
  }
  // Whether the prefix of a node is an entry itself, its first.
  bool IsEntry(std::size_t length, std::uint32_t node) const {
    return levels_[length].isEntry[node] != 0;
  }
  // The node one `letter` (of either case) longer than a node of fewer than Depth letters, or
  // NoChild when no entry goes on so. Inline: the word search narrows thousands of times a board.
  static constexpr std::uint32_t NoChild = UINT32_MAX;
  std::uint32_t Child(std::size_t length, std::uint32_t node, unsigned char letter) const {
    const unsigned char slot = byteSlots_[letter];
    if (slot == OtherSlot) return ScanChildren(length, node, UpperCase1250(letter));
    const Children& children = levels_[length].children[node];
    const unsigned char offset = children.offsets[slot];
    return offset == NoOffset ? NoChild : children.first + offset;
  }

 private:
  // The upper-case letters of Polish words, each with a slot of its own in a node's index.
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8C\x8F\xA3\xA5\xAF\xC6\xCA\xD1\xD3";
  static constexpr unsigned char OtherSlot = sizeof Alphabet - 1;
  static constexpr std::size_t SlotCount = OtherSlot + 1;
  static constexpr std::array<unsigned char, 256> LetterSlots = [] {
    std::array<unsigned char, 256> table{};
    table.fill(OtherSlot);
    for (unsigned char slot = 0; slot < OtherSlot; ++slot)
      table[static_cast<unsigned char>(Alphabet[slot])] = slot;
    return table;
  }();
  // A node's children are the distinct upper-case bytes that follow its prefix, fewer than 255
  // as no word holds a NUL and lower-case letters are folded, so an offset fits in a byte.
  static constexpr unsigned char NoOffset = UINT8_MAX;

  // Where a node's children begin on the next level, and each letter's child as an offset from
  // there (NoOffset where there is none). The slot of other bytes is not used.
  struct Children {
    std::uint32_t first;
    std::array<unsigned char, SlotCount> offsets;
  };
  // One length of prefixes: its nodes in list order, their letters and, on the levels above the
  // last, their children, then where the next level ends, so that node n's children are
  // [children[n].first, children[n + 1].first).
  struct Level {
    std::vector<Node> nodes;
    std::vector<unsigned char> letters;
    // A byte a node rather than a bit: the word search asks it of nearly every path it walks.
    std::vector<unsigned char> isEntry;
    std::vector<Children> children;
  };

  // The slot of every byte's upper-case form, so that a letter finds its child in one look.
  static std::array<unsigned char, 256> SlotsOfBytes();

  // Adds the next node's children on level `length`, none yet, or the level's end after its last.
  void OpenChildren(std::size_t length);
  // A child for a byte outside the alphabet, looked for among the node's children in order.
  std::uint32_t ScanChildren(std::size_t length, std::uint32_t node,
                             unsigned char upperLetter) const;

  std::array<Level, Depth + 1> levels_;
  std::array<unsigned char, 256> byteSlots_ = SlotsOfBytes();
};

}  // namespace wirdel::dict
