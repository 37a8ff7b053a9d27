/*
 * Compares a kept chain with a longer path by their first differing square alone.
 */
#include "KeptChains.h"

namespace wirdel::search {

bool LeavesForLowerSquare(const ChainSquares& chain, int shared, const BoardPath& longer) {
  const int at = FirstDifference(chain, longer.squares, longer.length);
  // A chain of only -1s differs at 0, so a `shared` above 0 rejects it.
  return at >= shared && at < longer.length &&
         chain[std::size_t(at)] < longer.squares[std::size_t(at)];
}

KeptChains::KeptChains(bool keep) : keep_(keep) {
  if (keep_) chains_.reserve(LikelyWords);
}

}  // namespace wirdel::search
