#include "KeptChains.h"

#include <algorithm>
#include <bit>

namespace wirdel::search {

namespace {

// The first place, of the first `count`, where the squares differ: eight compared at once as
// far as both arrays reach.
int FirstDifference(const ChainSquares& a, const ChainSquares& b, int count) {
  constexpr int Word = sizeof(std::uint64_t);
  int at = 0;
  for (; at < count && at + Word <= game::SquareCount; at += Word) {
    std::uint64_t wordA;
    std::uint64_t wordB;
    std::memcpy(&wordA, a.data() + at, Word);
    std::memcpy(&wordB, b.data() + at, Word);
    if (wordA != wordB) return std::min(at + std::countr_zero(wordA ^ wordB) / 8, count);
  }
  for (; at < count; ++at)
    if (a[std::size_t(at)] != b[std::size_t(at)]) return at;
  return count;
}

}  // namespace

bool LeavesForLowerSquare(const ChainSquares& chain, int shared, const BoardPath& longer) {
  const int at = FirstDifference(chain, longer.squares, longer.length);
  return at >= shared && at < longer.length &&
         chain[std::size_t(at)] < longer.squares[std::size_t(at)];
}

KeptChains::KeptChains(bool keep) : keep_(keep) {
  if (keep_) chains_.reserve(LikelyWords);
}

}  // namespace wirdel::search
