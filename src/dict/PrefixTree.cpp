#include "PrefixTree.h"

#include <algorithm>
#include <cstring>

#include "WordList.h"
#include "WordOrder.h"

namespace wirdel::dict {

// Adding to a list clears its tree at every word, so an empty tree costs nothing to clear.
void PrefixTree::Clear() {
  if (!Empty()) levels_ = {};
}

// An entry opens a node on every level below the prefix it shares with the entry before it, and
// closes the nodes that entry had open there.
void PrefixTree::Build(const WordList& list) {
  Clear();
  // Entries are counted in 32 bits; billions of empty lines could pass that, and such a list
  // goes without a tree.
  if (list.Count() > UINT32_MAX) return;
  const auto count = static_cast<std::uint32_t>(list.Count());
  auto open = [&](std::size_t length, std::uint32_t first, unsigned char letter, bool isEntry) {
    Level& level = levels_[length];
    const auto node = static_cast<std::uint32_t>(level.nodes.size());
    level.nodes.push_back({first, count});
    level.letters.push_back(letter);
    level.isEntry.push_back(isEntry);
    if (length < Depth) OpenChildren(length);
    if (length > 0 && LetterSlots[letter] != OtherSlot) {
      Children& parent = levels_[length - 1].children.back();
      parent.offsets[LetterSlots[letter]] = static_cast<unsigned char>(node - parent.first);
    }
  };
  open(0, 0, 0, count != 0 && list[0].empty());
  std::array<unsigned char, Depth> previous{};
  std::size_t previousLength = 0;
  // Most entries begin with the same bytes as the one before: those open and close nothing.
  std::string_view previousBytes;
  for (std::uint32_t entry = 0; entry < count; ++entry) {
    const std::string_view word = list[entry];
    const std::size_t length = std::min(word.size(), Depth);
    if (length == Depth && previousBytes.size() == Depth &&
        std::memcmp(word.data(), previousBytes.data(), Depth) == 0)
      continue;
    previousBytes = word.substr(0, length);
    std::size_t shared = 0;
    while (shared < std::min(length, previousLength) &&
           UpperLetterAt(word, shared) == previous[shared])
      ++shared;
    for (std::size_t level = shared + 1; level <= previousLength; ++level)
      levels_[level].nodes.back().last = entry;
    for (std::size_t level = shared + 1; level <= length; ++level) {
      previous[level - 1] = UpperLetterAt(word, level - 1);
      open(level, entry, previous[level - 1], word.size() == level);
    }
    previousLength = length;
  }
  for (std::size_t length = 0; length < Depth; ++length) OpenChildren(length);
}

std::array<unsigned char, 256> PrefixTree::SlotsOfBytes() {
  std::array<unsigned char, 256> slots{};
  for (std::size_t byte = 0; byte < slots.size(); ++byte)
    slots[byte] = LetterSlots[UpperCase1250(static_cast<unsigned char>(byte))];
  return slots;
}

void PrefixTree::OpenChildren(std::size_t length) {
  Children children{static_cast<std::uint32_t>(levels_[length + 1].nodes.size()), {}};
  children.offsets.fill(NoOffset);
  levels_[length].children.push_back(children);
}

std::uint32_t PrefixTree::ScanChildren(std::size_t length, std::uint32_t node,
                                       unsigned char upperLetter) const {
  const unsigned char* letters = levels_[length + 1].letters.data();
  std::uint32_t child = levels_[length].children[node].first;
  const std::uint32_t end = levels_[length].children[node + 1].first;
  while (child < end && letters[child] < upperLetter) ++child;
  return child < end && letters[child] == upperLetter ? child : NoChild;
}

}  // namespace wirdel::dict
