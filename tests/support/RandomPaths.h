// Paths walked at random, as the search's proofs meet them: each step to a free square around the
// end, stopping where none is left, so that they often leave pockets behind them.
#pragma once

#include <random>

#include "BoardPath.h"

namespace wirdel::support {

inline search::BoardPath RandomPath(int length, std::mt19937& random) {
  search::BoardPath path;
  path.Push(static_cast<int>(random() % game::SquareCount));
  while (path.length < length) {
    search::SquareSet next = search::Neighbours(path.End()) & ~path.visited;
    if (next == 0) break;
    for (unsigned skip = random() % search::SquaresIn(next); skip > 0; --skip) next &= next - 1;
    path.Push(search::LowestSquare(next));
  }
  return path;
}

}  // namespace wirdel::support
