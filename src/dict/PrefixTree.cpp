#include "PrefixTree.h"

#include <algorithm>
#include <cstring>

#include "WordList.h"
#include "WordOrder.h"

namespace wirdel::dict {

// Adding to a list clears its tree at every word, so an empty tree costs nothing to clear.
void PrefixTree::Clear() {
  if (Empty()) return;
  levels_ = {};
  lastParents_ = {};
}

// An entry opens a node on every level below the prefix it shares with the entry before it, and
// closes the nodes that entry had open there.
void PrefixTree::Build(const WordList& list) {
  Clear();
  // Billions of empty lines could pass the count a tree can hold, and such a list goes without.
  if (list.Count() >= MostEntries) return;
  const auto count = static_cast<std::uint32_t>(list.Count());
  Open(0, 0, 0, count != 0 && list[0].empty());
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
    for (std::size_t level = shared + 1; level <= previousLength; ++level) Close(level, entry);
    for (std::size_t level = shared + 1; level <= length; ++level) {
      previous[level - 1] = UpperLetterAt(word, level - 1);
      Open(level, entry, previous[level - 1], word.size() == level);
    }
    previousLength = length;
  }
  for (std::size_t length = 1; length <= previousLength; ++length) Close(length, count);
  Close(0, count);
  for (std::size_t length = 0; length < Depth; ++length) OpenChildren(length);
}

void PrefixTree::Open(std::size_t length, std::uint32_t first, unsigned char letter, bool isEntry) {
  const std::uint32_t node = NodeCount(length);
  if (length == LastParent) {
    OpenChildren(length);
    lastParents_.back().node = Node(first, isEntry);
  } else {
    levels_[length].nodes.push_back(Node(first, isEntry));
    if (length < Depth) OpenChildren(length);
  }
  levels_[length].letters.push_back(letter);
  if (length == 0) return;
  const unsigned char slot = LetterSlots[letter];
  if (length - 1 == LastParent) {
    lastParents_.back().children.Add(slot);
  } else if (slot != OtherSlot) {
    Children& parent = levels_[length - 1].children.back();
    parent.offsets[slot] = static_cast<unsigned char>(node - parent.first);
  }
}

void PrefixTree::Close(std::size_t length, std::uint32_t last) {
  Node& node = length == LastParent ? lastParents_.back().node : levels_[length].nodes.back();
  node.lastAndEntry_ = (node.lastAndEntry_ & Node::EntryBit) | last;
}

std::uint32_t PrefixTree::NodeCount(std::size_t length) const {
  const std::size_t count =
      length == LastParent ? lastParents_.size() : levels_[length].nodes.size();
  return static_cast<std::uint32_t>(count);
}

std::array<unsigned char, 256> PrefixTree::SlotsOfBytes() {
  std::array<unsigned char, 256> slots{};
  for (std::size_t byte = 0; byte < slots.size(); ++byte)
    slots[byte] = LetterSlots[UpperCase1250(static_cast<unsigned char>(byte))];
  return slots;
}

void PrefixTree::OpenChildren(std::size_t length) {
  const std::uint32_t first = NodeCount(length + 1);
  if (length == LastParent) {
    lastParents_.push_back({Node(), ChildLetters(first)});
    return;
  }
  Children children{first, {}};
  children.offsets.fill(NoOffset);
  levels_[length].children.push_back(children);
}

std::uint32_t PrefixTree::ScanChildren(std::size_t length, std::uint32_t node,
                                       unsigned char upperLetter) const {
  const unsigned char* letters = levels_[length + 1].letters.data();
  std::uint32_t child = FirstChild(length, node);
  const std::uint32_t end = FirstChild(length, node + 1);
  while (child < end && letters[child] < upperLetter) ++child;
  return child < end && letters[child] == upperLetter ? child : NoChild;
}

std::uint32_t PrefixTree::FirstChild(std::size_t length, std::uint32_t node) const {
  return length == LastParent ? lastParents_[node].children.First()
                              : levels_[length].children[node].first;
}

}  // namespace wirdel::dict
