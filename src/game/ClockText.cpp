/*
 * Writes seconds as minutes and padded seconds, without hours: 3605 gives "60:05".
 */
#include "ClockText.h"

namespace wirdel::game {

std::string ClockText(int secondsLeft) {
  const int seconds = secondsLeft % 60;
  return std::to_string(secondsLeft / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

}  // namespace wirdel::game
