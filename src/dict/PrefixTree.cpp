#include "PrefixTree.h"

#include <algorithm>
#include <array>

#include "WordList.h"
#include "WordOrder.h"

namespace {

// One level of the tree while it is built: its nodes in list order, and where each one's
// children begin on the next level.
struct Level {
  std::vector<PrefixTree::Node> nodes;
  std::vector<unsigned char> letters;
  std::vector<std::uint32_t> childrenFrom;
};

}  // namespace

void PrefixTree::Clear() {
  nodes_.clear();
  letters_.clear();
  childrenFrom_.clear();
  std::fill(std::begin(levelFrom_), std::end(levelFrom_), 0);
}

// An entry opens a node on every level below the prefix it shares with the entry before it, and
// closes the nodes that entry had open there.
void PrefixTree::Build(const WordList& list) {
  const auto count = static_cast<std::uint32_t>(list.Count());
  std::array<Level, Depth + 1> levels;
  auto open = [&](std::size_t level, std::uint32_t first, unsigned char letter) {
    levels[level].nodes.push_back({first, count});
    levels[level].letters.push_back(letter);
    levels[level].childrenFrom.push_back(
        level < Depth ? static_cast<std::uint32_t>(levels[level + 1].nodes.size()) : 0);
  };
  open(0, 0, 0);
  std::array<unsigned char, Depth> previous{};
  std::size_t previousLength = 0;
  for (std::uint32_t entry = 0; entry < count; ++entry) {
    const std::string_view word = list[entry];
    const std::size_t length = std::min(word.size(), Depth);
    std::size_t shared = 0;
    while (shared < std::min(length, previousLength) &&
           UpperLetterAt(word, shared) == previous[shared])
      ++shared;
    for (std::size_t level = shared + 1; level <= previousLength; ++level)
      levels[level].nodes.back().last = entry;
    for (std::size_t level = shared + 1; level <= length; ++level) {
      previous[level - 1] = UpperLetterAt(word, level - 1);
      open(level, entry, previous[level - 1]);
    }
    previousLength = length;
  }
  Clear();
  for (std::size_t level = 0; level <= Depth; ++level) {
    levelFrom_[level + 1] =
        levelFrom_[level] + static_cast<std::uint32_t>(levels[level].nodes.size());
    nodes_.insert(nodes_.end(), levels[level].nodes.begin(), levels[level].nodes.end());
    letters_.insert(letters_.end(), levels[level].letters.begin(), levels[level].letters.end());
    for (std::uint32_t from : levels[level].childrenFrom)
      childrenFrom_.push_back(level < Depth ? levelFrom_[level + 1] + from : levelFrom_[Depth + 1]);
  }
  childrenFrom_.push_back(levelFrom_[Depth + 1]);
}

std::optional<std::uint32_t> PrefixTree::Child(std::uint32_t node,
                                               unsigned char upperLetter) const {
  for (std::uint32_t child = childrenFrom_[node]; child < childrenFrom_[node + 1]; ++child) {
    if (letters_[child] >= upperLetter) {
      if (letters_[child] == upperLetter) return child;
      break;
    }
  }
  return std::nullopt;
}
