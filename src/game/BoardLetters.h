// The letters of the board's squares in row-major order, as the computer search reads them:
// each one upper-case Windows-1250 byte, "?" before the first game.
#pragma once

#include <array>
#include <string>

#include "BoardSize.h"

namespace wirdel::game {

using BoardLetters = std::array<std::string, SquareCount>;

}  // namespace wirdel::game
