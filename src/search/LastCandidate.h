// The candidate the game's search adds last, whose dictionary message the status
// line keeps when the search ends.
#pragma once

#include <optional>
#include <string>

#include "BoardPath.h"
#include "ChainCompletion.h"

namespace wirdel::search {

// None when the board has no chain of completion.ChainLength() squares.
std::optional<std::string> FindLastCandidate(const SquareLetters& letters,
                                             ChainCompletion& completion);

}  // namespace wirdel::search
