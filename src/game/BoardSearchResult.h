// What a computer search hands back to the window: the words to list, and the
// candidate whose dictionary message is left in the status line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct BoardSearchResult {
  // Dictionary words in listing order; each scores its length in letters.
  std::vector<std::string> listed;
  // The last candidate checked, whose message ends the search; none when the
  // board has no chain of the asked length.
  std::optional<std::string> lastCandidate;
  bool lastCandidateFound = false;
  // The host asked to stop during the progress display; nothing is to be listed.
  bool stopped = false;
};
