// The last chain the proofs had found when each word was found, kept in the order found. The
// walk finds the words in walk order, so the chain kept with a word mostly begins with its path,
// and where it leaves the next word's path for a lower square it shows that the word's first
// chain is lower than any through that path: the listing order needs no walk from each square
// below the longer path to learn it. Only chains of 22 squares or more are kept by the proofs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BoardPath.h"

namespace wirdel::search {

using ChainSquares = PathSquares;

// Whether `chain` begins with the first `shared` squares of `longer` and leaves it, before its
// end, for a square lower than the one `longer` takes there.
bool LeavesForLowerSquare(const ChainSquares& chain, int shared, const BoardPath& longer);

class KeptChains {
 public:
  // Keeps nothing unless `keep`: where the proofs keep no chain, nothing is worth copying.
  explicit KeptChains(bool keep);

  bool Empty() const { return chains_.empty(); }
  // `chain` holds a whole board's squares: a real chain of the search's length, then -1s, or
  // only -1s before the proofs find the first.
  void Keep(const std::int8_t* chain) {
    if (keep_) std::memcpy(chains_.emplace_back().data(), chain, game::SquareCount);
  }
  // Whether the chain kept with the word found at `place`, spelt by `path`, leaves `longer`, a
  // path beginning with `path`, for a lower square past it.
  bool LeavesLower(std::size_t place, const BoardPath& path, const BoardPath& longer) const {
    return LeavesForLowerSquare(chains_[place], path.length, longer);
  }

 private:
  // Words a search on a board drawn from the pool mostly finds at most.
  static constexpr std::size_t LikelyWords = 512;

  bool keep_;
  std::vector<ChainSquares> chains_;
};

}  // namespace wirdel::search
