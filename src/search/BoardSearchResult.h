// What a computer search hands back to the window: the words to list with the
// squares that spell them, and the candidate whose dictionary message is left in
// the status line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BoardPath.h"
#include "SearchProgress.h"

namespace wirdel::search {

struct ListedWord {
  std::string text;
  // The word's squares in order: the beginning of the chain that lists it.
  BoardPath path;

  friend bool operator==(const ListedWord& a, const ListedWord& b) {
    return a.text == b.text && SameSquares(a.path, b.path);
  }
};

struct BoardSearchResult {
  // Dictionary words in listing order; each scores its length in letters.
  std::vector<ListedWord> listed;
  // The last candidate checked, whose message ends the search; none when the
  // board has no chain of the asked length.
  std::optional<std::string> lastCandidate;
  bool lastCandidateFound = false;
  // The host asked to stop (during the progress display, or at a pump while the last
  // candidate was sought); nothing is to be listed.
  bool stopped = false;
  // Where the progress display stood when the search ended or stopped.
  ProgressPosition progress;
};

}  // namespace wirdel::search
