// The first letters of a sorted word list as a small tree: the root stands for every entry, and
// each node for the entries that begin with one prefix of up to PrefixTree::Depth letters, with
// where they lie in the list and its nodes one letter longer. Narrowing a prefix by a letter is
// then a look at a few bytes of this tree instead of a binary search through the words, which
// reads a word from another part of memory at every step. Deeper prefixes have few entries, so
// a binary search over them stays cheap. Letters are the upper-case forms, as the list orders them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class WordList;

class PrefixTree {
 public:
  static constexpr std::size_t Depth = 4;
  static constexpr std::uint32_t Root = 0;

  struct Node {
    std::uint32_t first;  // the entries [first, last) begin with the node's prefix
    std::uint32_t last;
  };

  // One pass over the sorted list.
  void Build(const WordList& list);
  void Clear();
  bool Empty() const { return nodes_.empty(); }

  const Node& operator[](std::uint32_t node) const { return nodes_[node]; }
  // Whether `node` stands for a prefix of `length` letters.
  bool HasLength(std::uint32_t node, std::size_t length) const {
    return length <= Depth && node >= levelFrom_[length] && node < levelFrom_[length + 1];
  }
  // The node one `upperLetter` longer than `node`, if any entry goes on so.
  std::optional<std::uint32_t> Child(std::uint32_t node, unsigned char upperLetter) const;

 private:
  // All nodes, level by level and in list order within a level, so that the children of
  // consecutive nodes are consecutive: node n's children are [childrenFrom_[n],
  // childrenFrom_[n + 1]).
  std::vector<Node> nodes_;
  std::vector<unsigned char> letters_;
  std::vector<std::uint32_t> childrenFrom_;
  // Where each level's nodes begin, and where the last level's end.
  std::uint32_t levelFrom_[Depth + 2] = {};
};
