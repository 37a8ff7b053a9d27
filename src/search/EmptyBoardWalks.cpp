#include "EmptyBoardWalks.h"

#include <array>
#include <cstdint>

namespace wirdel::search {

namespace {

constexpr int MaxNeighbours = 8;
// Two tie-breaks for each of the up to eight first moves.
constexpr int WalksPerSquare = 2 * MaxNeighbours;
constexpr int LongestWalk = game::SquareCount - 1;

// walks[k][square][walk]: the first k squares of a walk, as a set, or AllSquares where the walk
// is shorter or there is none (AllSquares meets every path). Laid out by length first, so that
// one proof reads the sixteen walks of its square from one cache line.
using WalkTable = std::array<std::array<std::array<SquareSet, WalksPerSquare>, game::SquareCount>,
                             LongestWalk + 1>;

constexpr int FreeAround(int square, SquareSet free) {
  return SquaresIn(NeighbourTable[square] & free);
}

// The move with the fewest onward moves, ties to the lowest or the highest square; -1 for none.
constexpr int FewestOnward(SquareSet moves, SquareSet free, bool highest) {
  int best = -1;
  int bestCount = MaxNeighbours + 1;
  for (int square = 0; square < game::SquareCount; ++square) {
    if ((moves & SquareBit(square)) == 0) continue;
    const int count = FreeAround(square, free & ~SquareBit(square));
    if (count < bestCount || (count == bestCount && highest)) {
      best = square;
      bestCount = count;
    }
  }
  return best;
}

constexpr WalkTable MakeWalks() {
  WalkTable walks{};
  for (auto& byLength : walks)
    for (auto& bySquare : byLength) bySquare.fill(AllSquares);
  for (int start = 0; start < game::SquareCount; ++start) {
    int walk = 0;
    for (int first = 0; first < game::SquareCount; ++first) {
      if ((NeighbourTable[start] & SquareBit(first)) == 0) continue;
      for (const bool highest : {false, true}) {
        SquareSet taken = SquareBit(first);
        SquareSet free = AllSquares & ~SquareBit(start) & ~taken;
        walks[1][start][walk] = taken;
        for (int length = 2, end = first; length <= LongestWalk; ++length) {
          end = FewestOnward(NeighbourTable[end] & free, free, highest);
          if (end < 0) break;
          taken |= SquareBit(end);
          free &= ~SquareBit(end);
          walks[length][start][walk] = taken;
        }
        ++walk;
      }
    }
  }
  return walks;
}

// The walks two to a 64-bit word, so that a proof tests two at a time.
using PairedWalkTable =
    std::array<std::array<std::array<std::uint64_t, WalksPerSquare / 2>, game::SquareCount>,
               LongestWalk + 1>;

constexpr PairedWalkTable PairWalks(const WalkTable& walks) {
  PairedWalkTable paired{};
  for (int length = 0; length <= LongestWalk; ++length)
    for (int square = 0; square < game::SquareCount; ++square)
      for (int pair = 0; pair < WalksPerSquare / 2; ++pair)
        paired[length][square][pair] = walks[length][square][2 * pair] |
                                       std::uint64_t{walks[length][square][2 * pair + 1]} << 32;
  return paired;
}

constexpr PairedWalkTable Walks = PairWalks(MakeWalks());

}  // namespace

// Each half of a word holds a set of 25 squares, so adding 2^31 - 1 to it sets its top bit
// exactly when the half is not empty, and carries nothing into the other half. A walk fits when
// its half of the paired word, masked by the path's squares, is empty.
bool FollowsEmptyBoardWalk(SquareSet visited, int end, int remaining) {
  constexpr std::uint64_t TopBits = 0x8000'0000'8000'0000u;
  constexpr std::uint64_t SetsTopBitUnlessEmpty = 0x7FFF'FFFF'7FFF'FFFFu;
  const std::uint64_t both = visited | std::uint64_t{visited} << 32;
  std::uint64_t allMet = TopBits;
  for (const std::uint64_t pair : Walks[remaining][end])
    allMet &= (pair & both) + SetsTopBitUnlessEmpty;
  return (allMet & TopBits) != TopBits;
}

}  // namespace wirdel::search
