// The first letters of a sorted word list as a small tree: the root stands for every entry, and
// each node for the entries that begin with one prefix of up to PrefixTree::Depth letters, with
// where they lie in the list and its nodes one letter longer. Narrowing a prefix by a letter is
// then a look at a few bytes of this tree instead of a binary search through the words, which
// reads a word from another part of memory at every step. Deeper prefixes have few entries, so
// a binary search over them stays cheap. Letters are the upper-case forms, as the list orders them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace wirdel::dict {

class WordList;

class PrefixTree {
 public:
  static constexpr std::size_t Depth = 5;

  struct Node {
    std::uint32_t first;  // the entries [first, last) begin with the node's prefix
    std::uint32_t last;
  };

  // One pass over the sorted list.
  void Build(const WordList& list);
  void Clear();
  bool Empty() const { return levels_[0].nodes.empty(); }

  // Nodes are numbered on each level, the prefixes of one length, in list order; the root is
  // node 0 of length 0. Node `node` of the prefixes of `length` letters, if there is one.
  const Node* Find(std::size_t length, std::uint32_t node) const {
    return length <= Depth && node < levels_[length].nodes.size() ? &levels_[length].nodes[node]
                                                                  : nullptr;
  }
  // Whether the prefix of a node that Find gave is an entry itself, its first.
  bool IsEntry(std::size_t length, std::uint32_t node) const {
    return levels_[length].isEntry[node];
  }
  // The node one `upperLetter` longer than a node that Find gave, if any entry goes on so.
  std::optional<std::uint32_t> Child(std::size_t length, std::uint32_t node,
                                     unsigned char upperLetter) const;

 private:
  // One length of prefixes: its nodes in list order, and where each one's children begin on the
  // next level (then where the next level ends), so that node n's children are
  // [childrenFrom[n], childrenFrom[n + 1]).
  struct Level {
    std::vector<Node> nodes;
    std::vector<unsigned char> letters;
    std::vector<bool> isEntry;
    std::vector<std::uint32_t> childrenFrom;
  };
  std::array<Level, Depth + 1> levels_;
};

}  // namespace wirdel::dict
