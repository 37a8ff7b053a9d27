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
  // node 0 of length 0. Node `node` of the prefixes of `length` letters, which must be there.
  const Node& At(std::size_t length, std::uint32_t node) const {
    return levels_[length].nodes[node];
  }
  // Whether the prefix of a node is an entry itself, its first.
  bool IsEntry(std::size_t length, std::uint32_t node) const {
    return levels_[length].isEntry[node];
  }
  // The node one `upperLetter` longer than a node of fewer than Depth letters, or NoChild when
  // no entry goes on so. Inline and without optional: the word search narrows thousands of
  // times a board, and a node's few children are scanned in letter order.
  static constexpr std::uint32_t NoChild = UINT32_MAX;
  std::uint32_t Child(std::size_t length, std::uint32_t node, unsigned char upperLetter) const {
    const std::uint32_t* childrenFrom = levels_[length].childrenFrom.data() + node;
    const unsigned char* letters = levels_[length + 1].letters.data();
    std::uint32_t child = childrenFrom[0];
    const std::uint32_t end = childrenFrom[1];
    while (child < end && letters[child] < upperLetter) ++child;
    return child < end && letters[child] == upperLetter ? child : NoChild;
  }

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
