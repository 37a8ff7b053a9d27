/*
 * Fills and enlarges the table by linear probing, keeping at most half the slots used, so that a
 * probe for an absent state ends at an empty slot.
 */
#include "PathStateTable.h"

#include <bit>

namespace wirdel::search {

void PathStateTable::Prefetch(SquareSet visited, int end) const {
  __builtin_prefetch(&slots_[SlotOf(StateKey(visited, end))]);
}

bool PathStateTable::Insert(SquareSet visited, int end) {
  // A state stored with a no counts as present too, and keeps its answer.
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
  // Twice the slots need one more bit of the hash: 16 slots go with a shift of 28, 32 with 27.
  --shift_;
  for (std::uint32_t entry : old) {
    if (entry == 0) continue;
    std::size_t slot = SlotOf(entry & StateBits);
    while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = entry;
  }
}

}  // namespace wirdel::search
