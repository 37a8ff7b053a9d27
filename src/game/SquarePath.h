// A word's squares in the order they spell it, each numbered row * BoardSize +
// column: what the board's overlay draws and the word table keeps per row.
#pragma once

#include <vector>

namespace wirdel::game {

using SquarePath = std::vector<int>;

}  // namespace wirdel::game
