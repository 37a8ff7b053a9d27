// The clock's text: minutes, a colon, two-digit seconds ("5:00", "0:09").
#pragma once

#include <string>

namespace wirdel::game {

std::string ClockText(int secondsLeft);

}  // namespace wirdel::game
