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
  explicit PathStateTable(std::size_t states = 8) : slots_(std::bit_ceil(2 * states)) {}

  std::optional<bool> Find(SquareSet visited, int end) const;
  // Starts loading the state's slot from memory, so that a Find soon after does not wait for it.
  void Prefetch(SquareSet visited, int end) const {
    __builtin_prefetch(&slots_[SlotOf(StateKey(visited, end))]);
  }
  void Store(SquareSet visited, int end, bool answer);
  // Stores the state with a yes; false when it was there already.
  bool Insert(SquareSet visited, int end);

 private:
  static std::uint32_t StateKey(SquareSet visited, int end) {
    return visited | (static_cast<std::uint32_t>(end) << game::SquareCount);
  }
  std::size_t SlotOf(std::uint32_t key) const {
    const int bits = std::countr_zero(slots_.size());
    return (key * 2654435761u) >> (32 - bits);
  }
  void Grow();

  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
};

}  // namespace wirdel::search
