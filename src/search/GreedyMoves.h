// How the greedy walks of the chain proofs choose their next square: by the fewest onward moves,
// edge first. Shared by the walks and the full search, which tries its moves in the same order,
// so that its first try is the walk's.
#pragma once

#include "BoardSquares.h"
#include "NeighbourCounts.h"

namespace wirdel::search {

// Corners, then the other squares of the edge: with as few onward moves as the others, they
// are the ones a walk most easily leaves behind.
inline SquareSet EdgeFirst(SquareSet squares) {
  constexpr SquareSet Corners = SquareBit(0) | SquareBit(game::BoardSize - 1) |
                                SquareBit(game::SquareCount - game::BoardSize) |
                                SquareBit(game::SquareCount - 1);
  constexpr SquareSet Edge =
      FirstColumn | (FirstColumn << (game::BoardSize - 1)) |
      ((SquareBit(game::BoardSize) - 1) * (1 + SquareBit(game::SquareCount - game::BoardSize)));
  // Picked without a jump: which kind of square comes up next is anybody's guess.
  const SquareSet corners = squares & Corners;
  const SquareSet edge = squares & Edge;
  const SquareSet edgeOrAll = edge != 0 ? edge : squares;
  return corners != 0 ? corners : edgeOrAll;
}

// The moves from `end` worth trying: a square with no way on can only be the last.
inline SquareSet UsefulMoves(int end, SquareSet free, const NeighbourCounts& onward,
                             int remaining) {
  const SquareSet moves = Neighbours(end) & free;
  return remaining > 1 ? moves & ~onward.MovesWithNone(moves) : moves;
}

// Fewest onward moves first: squares about to be cut off are taken while they still can be, so
// the first try usually succeeds.
inline int MostUrgentMove(SquareSet moves, const NeighbourCounts& onward) {
  return LowestSquare(EdgeFirst(onward.FewestMoves(moves)));
}

}  // namespace wirdel::search
