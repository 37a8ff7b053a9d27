// The rules a game is played by that the player picks before it: its length ("Czas gry") and the
// shortest word that counts ("Najkrótsze słowo"). The defaults are the game as it always was.
// A game keeps the options it began with; a change takes effect with the next one.
#pragma once

#include <array>
#include <optional>

#include "ShortestWord.h"

namespace wirdel::game {

inline constexpr int DefaultTimeLimit = 300;
// The lengths offered, in seconds; besides them, no limit at all.
inline constexpr std::array<int, 3> TimeLimitChoices = {180, 300, 600};

struct GameOptions {
  // The seconds the clock counts down from; none: no limit, and the clock counts the time played.
  std::optional<int> timeLimit = DefaultTimeLimit;
  int shortestWord = DefaultShortestWord;

  bool operator==(const GameOptions&) const = default;
};

}  // namespace wirdel::game
