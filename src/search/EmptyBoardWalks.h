// Walks made once, at compile time, on the empty board: from every square, by each of its
// neighbours, the walk by the fewest onward moves, once with ties to the lowest square and once
// to the highest. A path whose free squares hold the first `remaining` squares of one of its end
// square's walks goes on along it, so a chain proof that finds one is done in a few word
// operations: on chains shorter than the board, the free room around a path's end mostly holds
// one.
#pragma once

#include "BoardSquares.h"

namespace wirdel::search {

// Whether a path taking `visited` and ending on `end` goes on along one of the walks for
// `remaining` (1..24) more squares. False says nothing.
bool FollowsEmptyBoardWalk(SquareSet visited, int end, int remaining);

}  // namespace wirdel::search
