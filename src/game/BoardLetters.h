// The letters of the 25 board squares in row-major order, as the computer search
// reads them: each one upper-case Windows-1250 byte, "?" before the first game.
#pragma once

#include <array>
#include <string>

using BoardLetters = std::array<std::string, 25>;
