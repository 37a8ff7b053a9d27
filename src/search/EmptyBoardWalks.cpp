#include "EmptyBoardWalks.h"

#include <array>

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

constexpr WalkTable Walks = MakeWalks();

}  // namespace

bool FollowsEmptyBoardWalk(SquareSet visited, int end, int remaining) {
  const std::array<SquareSet, WalksPerSquare>& walks = Walks[remaining][end];
  // All sixteen tested without an early way out, which the compiler does a few at a time.
  bool follows = false;
  for (const SquareSet walk : walks) follows |= (walk & visited) == 0;
  return follows;
}

}  // namespace wirdel::search
