// The candidate the game's search adds last, whose dictionary message the status
// line keeps when the search ends.
#pragma once

#include <optional>
#include <string>

#include "BoardPath.h"
#include "ChainCompletion.h"
#include "LongWorkHost.h"

namespace wirdel::search {

struct LastCandidate {
  // None when the board has no chain of the search's length, or the host asked to stop.
  std::optional<std::string> text;
  bool stopped = false;
};

// On the slowest boards the host handles its events now and then, and may stop the search.
LastCandidate FindLastCandidate(const SquareLetters& letters, ChainCompletion& completion,
                                dict::LongWorkHost& host);

}  // namespace wirdel::search
