// A path given square by square, as the search's table tests write their cases.
#pragma once

#include <vector>

#include "BoardPath.h"

namespace wirdel::support {

inline search::BoardPath PathOf(const std::vector<int>& squares) {
  search::BoardPath path;
  for (const int square : squares) path.Push(square);
  return path;
}

}  // namespace wirdel::support
