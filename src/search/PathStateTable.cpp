#include "PathStateTable.h"

#include <bit>

namespace wirdel::search {

namespace {

// Slot layout: bit 31 marks a used slot, bit 30 holds the answer, bits 0..29 the
// state (25 visited bits and the 5-bit end square).
constexpr std::uint32_t UsedBit = 1u << 31;
constexpr std::uint32_t AnswerBit = 1u << 30;
constexpr std::uint32_t StateBits = AnswerBit - 1;

std::uint32_t StateKey(SquareSet visited, int end) {
  return visited | (static_cast<std::uint32_t>(end) << game::SquareCount);
}

}  // namespace

std::size_t PathStateTable::SlotOf(std::uint32_t key) const {
  const int bits = std::countr_zero(slots_.size());
  return (key * 2654435761u) >> (32 - bits);
}

std::optional<bool> PathStateTable::Find(SquareSet visited, int end) const {
  const std::uint32_t key = StateKey(visited, end);
  for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0) return std::nullopt;
    if ((entry & StateBits) == key) return (entry & AnswerBit) != 0;
  }
}

void PathStateTable::Prefetch(SquareSet visited, int end) const {
  __builtin_prefetch(&slots_[SlotOf(StateKey(visited, end))]);
}

bool PathStateTable::Insert(SquareSet visited, int end) {
  if (Find(visited, end)) return false;
  Store(visited, end, true);
  return true;
}

void PathStateTable::Store(SquareSet visited, int end, bool answer) {
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const std::uint32_t key = StateKey(visited, end);
  std::size_t slot = SlotOf(key);
  while (slots_[slot] != 0 && (slots_[slot] & StateBits) != key)
    slot = (slot + 1) & (slots_.size() - 1);
  if (slots_[slot] == 0) ++used_;
  slots_[slot] = UsedBit | (answer ? AnswerBit : 0) | key;
}

void PathStateTable::Grow() {
  std::vector<std::uint32_t> old(slots_.size() * 2);
  old.swap(slots_);
  for (std::uint32_t entry : old) {
    if (entry == 0) continue;
    std::size_t slot = SlotOf(entry & StateBits);
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = entry;
  }
}

}  // namespace wirdel::search
