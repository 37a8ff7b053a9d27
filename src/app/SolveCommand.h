// "--solve": what "Komputer" would list on a board, on a fresh table, with the dictionary loaded
// as "Słownik" loads it at the same maximum length; printed as text, with no window.
#pragma once

#include <ostream>
#include <string>

#include "BoardLetters.h"
#include "ProperNames.h"

namespace wirdel::app {

struct SolveRequest {
  game::BoardLetters letters;
  int maxWordLength;
  std::string dictionaryPath;  // in the file system's encoding
  dict::ProperNames properNames;
  int shortestWord;  // the computer lists no shorter word
};

// Prints, in UTF-8, one line per listed word (number, word, points, tab-separated), the total
// and then the status line's closing text. False, with the game's message on `err`, when the
// dictionary cannot be loaded.
bool Solve(const SolveRequest& request, std::ostream& out, std::ostream& err);

}  // namespace wirdel::app
