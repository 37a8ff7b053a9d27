#include "EmptyBoardWalks.h"

#include <array>
#include <bit>
#include <cstdint>

namespace wirdel::search {

namespace {

constexpr int MaxNeighbours = 8;
// Two tie-breaks for each of the up to eight first moves.
constexpr int WalksPerSquare = 2 * MaxNeighbours;
constexpr int LongestWalk = game::SquareCount - 1;

// walks[k][square][pair]: the first k squares of two walks, as sets in the low and the high
// half of a word, or AllSquares where a walk is shorter or there is none (AllSquares meets every
// path). Laid out by length first, so that one proof reads the sixteen walks of its square from
// one cache line; plain arrays, as the compilers allow a constant expression only so many steps.
struct WalkTable {
  std::uint64_t walks[LongestWalk + 1][game::SquareCount][WalksPerSquare / 2];
};

constexpr std::uint64_t NoWalks = AllSquares | std::uint64_t{AllSquares} << 32;

constexpr int FewestOnward(SquareSet moves, SquareSet free, bool highest) {
  int best = -1;
  int bestCount = MaxNeighbours + 1;
  for (; moves != 0; moves &= moves - 1) {
    const int square = std::countr_zero(moves);
    const int count = std::popcount(NeighbourTable[square] & free);
    if (count < bestCount || (count == bestCount && highest)) {
      best = square;
      bestCount = count;
    }
  }
  return best;
}

constexpr WalkTable MakeWalks() {
  WalkTable table{};
  for (auto& byLength : table.walks)
    for (auto& bySquare : byLength)
      for (std::uint64_t& pair : bySquare) pair = NoWalks;
  for (int start = 0; start < game::SquareCount; ++start) {
    int walk = 0;
    for (SquareSet firsts = NeighbourTable[start]; firsts != 0; firsts &= firsts - 1) {
      for (const bool highest : {false, true}) {
        const int shift = walk % 2 * 32;
        const std::uint64_t otherHalf = ~(std::uint64_t{AllSquares} << shift);
        int end = std::countr_zero(firsts);
        SquareSet taken = SquareBit(end);
        SquareSet free = AllSquares & ~SquareBit(start) & ~taken;
        for (int length = 1; end >= 0 && length <= LongestWalk; ++length) {
          std::uint64_t& pair = table.walks[length][start][walk / 2];
          pair = (pair & otherHalf) | std::uint64_t{taken} << shift;
          end = FewestOnward(NeighbourTable[end] & free, free, highest);
          if (end >= 0) {
            taken |= SquareBit(end);
            free &= ~SquareBit(end);
          }
        }
        ++walk;
      }
    }
  }
  return table;
}

constexpr WalkTable Walks = MakeWalks();

}  // namespace

// Each half of a word holds a set of 25 squares, so adding 2^31 - 1 to it sets its top bit
// exactly when the half is not empty, and carries nothing into the other half. A walk fits when
// its half of the paired word, masked by the path's squares, is empty.
bool FollowsEmptyBoardWalk(SquareSet visited, int end, int remaining) {
  constexpr std::uint64_t TopBits = 0x8000'0000'8000'0000u;
  constexpr std::uint64_t SetsTopBitUnlessEmpty = 0x7FFF'FFFF'7FFF'FFFFu;
  const std::uint64_t both = visited | std::uint64_t{visited} << 32;
  std::uint64_t allMet = TopBits;
  for (const std::uint64_t pair : Walks.walks[remaining][end])
    allMet &= (pair & both) + SetsTopBitUnlessEmpty;
  return (allMet & TopBits) != TopBits;
}

}  // namespace wirdel::search
