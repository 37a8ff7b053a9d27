#include "NeighbourCounts.h"

namespace wirdel::search {

namespace {

// Three bits of one weight added: the sum's bit of that weight and the carry to the next.
struct SumAndCarry {
  SquareSet sum;
  SquareSet carry;
};
SumAndCarry AddThree(SquareSet a, SquareSet b, SquareSet c) {
  return {a ^ b ^ c, (a & b) | (c & (a ^ b))};
}

}  // namespace

// The eight shifts of the set, one for each direction, added up square by square in a tree of
// adders, as a circuit would.
NeighbourCounts::NeighbourCounts(SquareSet squares) {
  SquareSet shifted[8];
  int direction = 0;
  ForEachShift(squares, [&](SquareSet moved) { shifted[direction++] = moved; });
  const SumAndCarry first = AddThree(shifted[0], shifted[1], shifted[2]);
  const SumAndCarry second = AddThree(shifted[3], shifted[4], shifted[5]);
  const SumAndCarry third = AddThree(first.sum, second.sum, shifted[6]);
  const SumAndCarry twos = AddThree(first.carry, second.carry, third.carry);
  const SquareSet lastTwo = third.sum & shifted[7];
  const SquareSet lastFour = twos.sum & lastTwo;
  planes_[0] = third.sum ^ shifted[7];
  planes_[1] = twos.sum ^ lastTwo;
  planes_[2] = twos.carry ^ lastFour;
  planes_[3] = twos.carry & lastFour;
}

}  // namespace wirdel::search
