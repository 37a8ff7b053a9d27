// Remembers, for a set of visited squares and the square a path ends on, whether
// such a path can grow into a full chain. Open addressing in four bytes a state:
// the longest chains ask about millions of states.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "BoardSquares.h"

class CompletionMemo {
 public:
  std::optional<bool> Find(SquareSet visited, int end) const;
  void Store(SquareSet visited, int end, bool completable);

 private:
  std::size_t SlotOf(std::uint32_t key) const;
  void Grow();

  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(std::size_t{1} << 10);
  std::size_t used_ = 0;
};
