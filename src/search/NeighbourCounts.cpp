#include "NeighbourCounts.h"

namespace wirdel::search {

// Each of the eight shifts of the set adds one to the squares it lands on.
NeighbourCounts::NeighbourCounts(SquareSet squares) : planes_{} {
  ForEachShift(squares, [&](SquareSet carry) {
    for (SquareSet& plane : planes_) {
      const SquareSet next = plane & carry;
      plane ^= carry;
      carry = next;
    }
  });
}

}  // namespace wirdel::search
