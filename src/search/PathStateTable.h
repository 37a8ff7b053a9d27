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
  void Store(SquareSet visited, int end, bool answer);
  // Stores the state with a yes; false when it was there already.
  bool Insert(SquareSet visited, int end);
  // Starts bringing the state's slot in from memory, for a Find soon after: the largest
  // tables far outgrow the caches.
  void Prefetch(SquareSet visited, int end) const;

 private:
  std::size_t SlotOf(std::uint32_t key) const;
  void Grow();

  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
};

}  // namespace wirdel::search
