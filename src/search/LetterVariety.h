// How many different letters a board holds. On a board of very few, most texts are spelt
// along thousands of paths, and the last new chain is found fastest by reasoning about the
// states paths reach; on boards drawn from the tile pool texts rarely repeat, and proving
// rivals path by path is cheaper.
#pragma once

#include <array>

#include "BoardSquares.h"

namespace wirdel::search {

inline bool HasFewLetters(const SquareLetters& letters) {
  constexpr int Few = 3;
  std::array<bool, 256> seen{};
  int different = 0;
  for (char letter : letters) {
    bool& met = seen[static_cast<unsigned char>(letter)];
    different += !met;
    met = true;
  }
  return different <= Few;
}

}  // namespace wirdel::search
