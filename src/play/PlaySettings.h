// The model's settings that a window or a test may change. A change takes effect with the next
// game (its length and shortest word: the game in play keeps the rules it began with) or the next
// search (the pump interval).
#pragma once

#include <array>
#include <chrono>
#include <optional>

#include "ShortestWord.h"

namespace wirdel::play {

inline constexpr int DefaultGameSeconds = 300;
// "Czas gry": the lengths offered, in seconds, besides no limit at all.
inline constexpr std::array<int, 3> GameSecondsChoices = {180, 300, 600};

struct PlaySettings {
  // The seconds the clock counts down from; none: no limit, and the clock counts the time played.
  std::optional<int> gameSeconds = DefaultGameSeconds;
  // "Najkrótsze słowo": a shorter word of the player's is refused, and the computer lists none.
  int shortestWord = game::DefaultShortestWord;
  // A search offers pumps far more often than painting needs; the window takes one at most this
  // often. Loads take every pump they offer (one per 40,000 lines).
  std::chrono::milliseconds searchPumpInterval{15};
};

}  // namespace wirdel::play
