/*
 * Draws tile numbers from the random source until each square of the board holds a different one,
 * dropping numbers beyond the pool and repeats.
 */
#include "TileDraw.h"

#include <algorithm>

#include "LetterPool.h"

namespace wirdel::game {

PoolTiles DrawPoolTiles(LcgRandom& random) {
  PoolTiles tiles{};
  for (auto square = tiles.begin(); square != tiles.end();) {
    const int tile = random.Next();
    // The look for a repeat ends at `square`: the places after it still hold 0, which would make
    // tile 0 seem drawn already.
    if (tile < static_cast<int>(LetterPool.size()) &&
        std::find(tiles.begin(), square, tile) == square)
      *square++ = tile;
  }
  return tiles;
}

}  // namespace wirdel::game
