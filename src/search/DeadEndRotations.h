// The mending of a greedy walk's dead end. Where the walk from a path's end is stuck, a square
// of its own next to the end lets the piece after that square be turned round (a Posa rotation):
// the squares taken stay, but the walk has a new end, often with a free square beside it, and goes
// on from there. The path's squares stay as they are, so every chain reached is a real one, and
// the answer is only ever yes. On chains of the whole board a few rotations mend nearly half of
// the dead ends of paths that can grow, where the full search behind them takes some 25 steps,
// most with a flood fill; on a path that cannot grow they are labour lost, so they are asked for
// only after the cheap proofs of hopelessness. The walk up to the dead end is the chain proofs'
// own, which most paths need no more than.
#pragma once

#include <cstdint>
#include <optional>

#include "BoardPath.h"

namespace wirdel::search {

// A walk from `path`'s end towards `remaining` more squares took the first `taken` squares of
// `tail` and is stuck. Turns its pieces round and walks on, taking any free square now, a few
// times at most. When it reaches a chain, `tail` holds the chain's squares after the path, and
// the answer is the squares free and the chain's last two, for which any square next to the
// tail's last but two with one beyond it may stand. `tail` has room for `remaining` squares, at
// least two.
std::optional<SquareSet> MendDeadEnd(const BoardPath& path, int remaining, std::int8_t* tail,
                                     int taken);

}  // namespace wirdel::search
