// The model's settings that a window or a test may change. A change takes effect with the next
// game (the game's length) or the next search (the pump interval).
#pragma once

#include <chrono>

namespace wirdel::play {

struct PlaySettings {
  int gameSeconds = 300;
  // A search offers pumps far more often than painting needs; the window takes one at most this
  // often. Loads take every pump they offer (one per 40,000 lines).
  std::chrono::milliseconds searchPumpInterval{15};
};

}  // namespace wirdel::play
