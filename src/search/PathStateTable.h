// A table of path states, a set of visited squares and the square the path ends
// on, each with a yes or no: whether such a path grows into a chain, or whether a
// walk has met the state already. Open addressing in four bytes a state: the
// longest chains ask about millions of states.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "BoardSquares.h"

namespace wirdel::search {

class PathStateTable {
 public:
  // Room for about `states` states before the table first grows.
  explicit PathStateTable(std::size_t states = 8)
      : slots_(std::bit_ceil(2 * states)), shift_(32 - std::countr_zero(slots_.size())) {}

  // Inline: the rival checks of the longest chains look up millions of states.
  std::optional<bool> Find(SquareSet visited, int end) const {
    const std::uint32_t key = StateKey(visited, end);
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
      const std::uint32_t entry = slots_[slot];
      if (entry == 0) return std::nullopt;
      if ((entry & StateBits) == key) return (entry & AnswerBit) != 0;
    }
  }
  void Store(SquareSet visited, int end, bool answer);
  // Stores the state with a yes; false when it was there already.
  bool Insert(SquareSet visited, int end);
  // Starts bringing the state's slot in from memory, for a Find soon after: the largest
  // tables far outgrow the caches.
  void Prefetch(SquareSet visited, int end) const;

 private:
  // Slot layout: bit 31 marks a used slot, bit 30 holds the answer, bits 0..29 the
  // state (25 visited bits and the 5-bit end square).
  static constexpr std::uint32_t UsedBit = 1u << 31;
  static constexpr std::uint32_t AnswerBit = 1u << 30;
  static constexpr std::uint32_t StateBits = AnswerBit - 1;

  static std::uint32_t StateKey(SquareSet visited, int end) {
    return visited | (static_cast<std::uint32_t>(end) << game::SquareCount);
  }
  std::size_t SlotOf(std::uint32_t key) const { return (key * 2654435761u) >> shift_; }
  void Grow();

  std::vector<std::uint32_t> slots_;
  int shift_;
  std::size_t used_ = 0;
};

}  // namespace wirdel::search
