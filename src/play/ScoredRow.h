// One word row of the word table as the game keeps it: the word, its points, and the squares
// that spell it, which the board's overlay draws.
#pragma once

#include <string>

#include "SquarePath.h"

namespace wirdel::play {

struct ScoredRow {
  std::string word;  // Windows-1250
  int points = 0;
  game::SquarePath path;

  friend bool operator==(const ScoredRow&, const ScoredRow&) = default;
};

}  // namespace wirdel::play
