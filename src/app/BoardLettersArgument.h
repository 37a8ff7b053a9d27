// The board as the command line takes it: its letters row by row in one argument, in any case,
// with blanks and "/" wherever the writer likes them; any other control character is refused.
// Read into the upper-case Windows-1250 letters the search takes, or into a reason why not.
#pragma once

#include <QString>
#include <optional>

#include "BoardLetters.h"

namespace wirdel::app {

struct BoardLettersArgument {
  std::optional<game::BoardLetters> letters;
  // Why the argument is no board, when it is none.
  QString error;
};

BoardLettersArgument ReadBoardLetters(const QString& argument);

}  // namespace wirdel::app
