// "Najkrótsze słowo": the fewest letters a word needs to count. The game always counted every
// word, one letter too, and still does by default; a player may ask for 2, 3 or 4. The player's
// shorter words are refused and the computer lists none.
#pragma once

#include <string_view>

namespace wirdel::game {

inline constexpr int DefaultShortestWord = 1;
inline constexpr int LongestShortestWord = 4;

inline bool IsTooShort(std::string_view word, int shortestWord) {
  return static_cast<int>(word.size()) < shortestWord;
}

}  // namespace wirdel::game
