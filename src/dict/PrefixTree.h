// The first letters of a sorted word list as a small tree: the root stands for every entry, and
// each node for the entries that begin with one prefix of up to PrefixTree::Depth letters, with
// where they lie in the list and its nodes one letter longer. Narrowing a prefix by a letter is
// then a look at a few bytes of this tree instead of a binary search through the words, which
// reads a word from another part of memory at every step. Deeper prefixes have few entries, so
// a binary search over them stays cheap. Letters are the upper-case forms, as the list orders them.
//
// A node finds its child for a letter of the Polish alphabet in an index of its own, one byte a
// letter, instead of scanning its children: the word search narrows thousands of times a board,
// and a scan's exit is a branch no predictor learns. On the levels above the fifth the index
// costs 36 bytes a node and lies beside where the children begin. Other bytes, rare in words,
// share one slot that scans.
//
// Only paths of six letters or more go below the fifth level, and those steps read the largest
// levels, mostly with nothing of them in the caches, so that each record a step reads is a cache
// miss. So a node's entry flag lies in its range, and a node of the fifth level holds its
// children as a set of letters and where they begin, a child counted from the letters before
// its own: one record of 16 bytes tells a step there all it needs, where the index took 40 bytes
// and two more lines were read for the range and the flag.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CodePage1250.h"

namespace wirdel::dict {

class WordList;

class PrefixTree {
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

  // The children of a node of the last level with children: a bit for each letter of the
  // alphabet that has one, a bit for whether a byte outside it has one (then they are scanned),
  // and where they begin, in the bits left. A letter's child comes after those of the letters
  // before it.
  class ChildLetters {
   public:
    static constexpr unsigned FirstShift = OtherSlot + 1;
    static constexpr std::size_t MostFirst = std::size_t{1} << (64 - FirstShift);
    explicit ChildLetters(std::uint32_t first) : bits_(std::uint64_t{first} << FirstShift) {}
    void Add(unsigned char slot) { bits_ |= std::uint64_t{1} << slot; }
    bool Has(unsigned char slot) const { return (bits_ >> slot & 1) != 0; }
    bool HasOthers() const { return Has(OtherSlot); }
    std::uint32_t First() const { return static_cast<std::uint32_t>(bits_ >> FirstShift); }
    std::uint32_t Of(unsigned char slot) const {
      const std::uint64_t below = (std::uint64_t{1} << slot) - 1;
      return First() + static_cast<std::uint32_t>(std::popcount(bits_ & below));
    }

   private:
    std::uint64_t bits_;
  };

 public:
  // Six letters: the sixth level takes a tenth to a sixth off the word search's instructions at
  // lengths from 6 up; the tree takes about 5 MB on the Polish list, and a seventh level would
  // take 14 MB more for a few percent.
  static constexpr std::size_t Depth = 6;
  // The last level whose nodes have children.
  static constexpr std::size_t LastParent = Depth - 1;

  // The entries [First(), Last()) begin with the node's prefix; IsEntry() tells whether the
  // prefix is an entry itself, their first. The flag takes the top bit of the range's end, so a
  // tree holds fewer than MostEntries entries.
  class Node {
   public:
    std::uint32_t First() const { return first_; }
    std::uint32_t Last() const { return lastAndEntry_ & ~EntryBit; }
    bool IsEntry() const { return (lastAndEntry_ & EntryBit) != 0; }

   private:
    friend class PrefixTree;
    static constexpr std::uint32_t EntryBit = std::uint32_t{1} << 31;
    Node() = default;
    Node(std::uint32_t first, bool isEntry)
        : first_(first), lastAndEntry_(isEntry ? EntryBit : 0) {}
    std::uint32_t first_ = 0;
    std::uint32_t lastAndEntry_ = 0;
  };

  // One pass over the sorted list. A list of MostEntries entries or more goes without a tree.
  static constexpr std::size_t MostEntries = std::size_t{1} << 28;
  void Build(const WordList& list);
  void Clear();
  bool Empty() const { return levels_[0].nodes.empty(); }

  // Nodes are numbered on each level, the prefixes of one length, in list order; the root is
  // node 0 of length 0. Node `node` of the prefixes of `length` letters, which must be there.
  const Node& At(std::size_t length, std::uint32_t node) const {
    return length == LastParent ? lastParents_[node].node : levels_[length].nodes[node];
  }
  // The node one `letter` (of either case) longer than a node of fewer than Depth letters, or
  // NoChild when no entry goes on so. Inline: the word search narrows thousands of times a board.
  static constexpr std::uint32_t NoChild = UINT32_MAX;
  std::uint32_t Child(std::size_t length, std::uint32_t node, unsigned char letter) const {
    const unsigned char slot = byteSlots_[letter];
    if (length < LastParent) {
      if (slot == OtherSlot) return ScanChildren(length, node, UpperCase1250(letter));
      const Children& children = levels_[length].children[node];
      const unsigned char offset = children.offsets[slot];
      return offset == NoOffset ? NoChild : children.first + offset;
    }
    const ChildLetters children = lastParents_[node].children;
    if (slot == OtherSlot || children.HasOthers())
      return ScanChildren(length, node, UpperCase1250(letter));
    return children.Has(slot) ? children.Of(slot) : NoChild;
  }

 private:
  // A node's children are the distinct upper-case bytes that follow its prefix, fewer than 255
  // as no word holds a NUL and lower-case letters are folded, so an offset fits in a byte.
  static constexpr unsigned char NoOffset = UINT8_MAX;

  // Where a node's children begin on the next level, and each letter's child as an offset from
  // there (NoOffset where there is none). The slot of other bytes is not used.
  struct Children {
    std::uint32_t first;
    std::array<unsigned char, SlotCount> offsets;
  };
  static_assert(MostEntries <= ChildLetters::MostFirst);
  // A node of the last level with children, which holds them too, so that a step from there
  // reads one record.
  struct NodeWithChildren {
    Node node;
    ChildLetters children;
  };

  // One length of prefixes: its nodes in list order (but on the last level with children, whose
  // nodes lie in lastParents_), their letters and, on the levels above that, their children, then
  // where the next level begins after them, so that node n's children are
  // [children[n].first, children[n + 1].first).
  struct Level {
    std::vector<Node> nodes;
    std::vector<unsigned char> letters;
    std::vector<Children> children;
  };

  // The slot of every byte's upper-case form, so that a letter finds its child in one look.
  static std::array<unsigned char, 256> SlotsOfBytes();

  // Adds a node on level `length`, with no children yet.
  void Open(std::size_t length, std::uint32_t first, unsigned char letter, bool isEntry);
  // Closes the last node of level `length` before entry `last`.
  void Close(std::size_t length, std::uint32_t last);
  // Adds the next node's children on level `length`, none yet, or the level's end after its last.
  void OpenChildren(std::size_t length);
  std::uint32_t NodeCount(std::size_t length) const;
  std::uint32_t FirstChild(std::size_t length, std::uint32_t node) const;
  // A child for a byte outside the alphabet, looked for among the node's children in order.
  std::uint32_t ScanChildren(std::size_t length, std::uint32_t node,
                             unsigned char upperLetter) const;

  std::array<Level, Depth + 1> levels_;
  // The nodes of the last level with children, then one that tells where their children end.
  std::vector<NodeWithChildren> lastParents_;
  std::array<unsigned char, 256> byteSlots_ = SlotsOfBytes();
};

}  // namespace wirdel::dict
