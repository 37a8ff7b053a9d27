// The draw of a new board: 25 distinct tiles of the letter pool, one a square in
// row-major order, each the first unused tile the random source comes up with.
#pragma once

#include <array>

#include "BoardSize.h"
#include "LcgRandom.h"

namespace wirdel::game {

using PoolTiles = std::array<int, SquareCount>;

// Positions in LetterPool.
PoolTiles DrawPoolTiles(LcgRandom& random);

}  // namespace wirdel::game
