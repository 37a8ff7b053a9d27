#include "FoundWords.h"

#include <bit>
#include <utility>

namespace wirdel::search {

namespace {

// Most boards give a few hundred words.
constexpr std::size_t FirstSlots = 1024;

}  // namespace

// Room for as many words as the first table holds, so that most boards never move their words.
FoundWords::FoundWords() : slots_(FirstSlots) {
  words_.reserve(FirstSlots / 2);
}

// Fibonacci hashing: the entries of one board's words lie close together in the list, and the
// multiplication spreads them over the table's top bits.
std::size_t FoundWords::SlotOf(std::size_t entry) const {
  const std::size_t mask = slots_.size() - 1;
  const int shift = 64 - std::countr_zero(slots_.size());
  std::size_t slot = static_cast<std::size_t>((entry * 0x9E3779B97F4A7C15ull) >> shift);
  while (slots_[slot] != 0 && slots_[slot] != entry + 1) slot = (slot + 1) & mask;
  return slot;
}

bool FoundWords::Contains(std::size_t entry) const {
  return slots_[SlotOf(entry)] != 0;
}

void FoundWords::Add(std::size_t entry, ListedWord word) {
  if (2 * (words_.size() + 1) > slots_.size()) Grow();
  slots_[SlotOf(entry)] = entry + 1;
  words_.push_back(std::move(word));
}

void FoundWords::Grow() {
  std::vector<std::size_t> old(slots_.size() * 2);
  old.swap(slots_);
  for (const std::size_t key : old)
    if (key != 0) slots_[SlotOf(key - 1)] = key;
}

std::vector<ListedWord> FoundWords::Take() {
  slots_.assign(FirstSlots, 0);
  std::vector<ListedWord> taken = std::exchange(words_, {});
  words_.reserve(FirstSlots / 2);
  return taken;
}

}  // namespace wirdel::search
