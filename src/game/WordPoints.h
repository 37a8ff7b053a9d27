// What a listed word earns: one point per letter, the same for the player's words and the
// computer's. A word not in the dictionary is listed with 0 by its caller.
#pragma once

#include <string>

namespace wirdel::game {

inline int WordPoints(const std::string& word) {
  return static_cast<int>(word.size());  // one byte a letter in Windows-1250
}

}  // namespace wirdel::game
