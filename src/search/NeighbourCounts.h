// For every square at once, how many of its neighbours lie in a set of squares, held as the four
// bit planes of a counter: a walk that picks the square with the fewest onward moves finds it in
// a few word operations, and updates every count in one step when a square leaves the set.
#pragma once

#include "BoardSquares.h"

namespace wirdel::search {

class NeighbourCounts {
 public:
  explicit NeighbourCounts(SquareSet squares);

  // `square` leaves the set: each of its neighbours has one neighbour fewer in it.
  void Remove(int square) {
    SquareSet borrow = Neighbours(square);
    for (SquareSet& plane : planes_) {
      plane ^= borrow;
      borrow &= plane;
    }
  }
  // The squares of `among` with no neighbour in the set.
  SquareSet WithNone(SquareSet among) const {
    return among & ~(planes_[0] | planes_[1] | planes_[2] | planes_[3]);
  }
  // The squares of `among` with the fewest neighbours in the set.
  SquareSet Fewest(SquareSet among) const { return FewestFrom(3, among); }
  // The same for the moves from a square outside the set, the end of a path: each has at most
  // seven neighbours in it, so the plane of eights is never read. The walks read these at every
  // step.
  SquareSet MovesWithNone(SquareSet moves) const {
    return moves & ~(planes_[0] | planes_[1] | planes_[2]);
  }
  SquareSet FewestMoves(SquareSet moves) const { return FewestFrom(2, moves); }

 private:
  SquareSet FewestFrom(int plane, SquareSet among) const {
    for (; plane >= 0; --plane) {
      const SquareSet lower = among & ~planes_[plane];
      if (lower != 0) among = lower;
    }
    return among;
  }

  // planes_[k] holds bit k of each square's count (at most 8).
  SquareSet planes_[4];
};

}  // namespace wirdel::search
