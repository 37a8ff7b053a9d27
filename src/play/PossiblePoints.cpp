#include "PossiblePoints.h"

#include "LongWorkHost.h"
#include "MemoryGrid.h"
#include "SearchListing.h"
#include "WordSearch.h"
#include "WordTable.h"

namespace wirdel::play {

namespace {

// Nobody watches this work: it shows nothing, lets no event in and is never stopped.
class UnwatchedWork : public dict::LongWorkHost {
 public:
  void ShowStatus(const std::string&) override {}
  void PumpEvents() override {}
  bool StopRequested() const override { return false; }
};

}  // namespace

int PossiblePoints(const game::BoardLetters& letters, int maxWordLength,
                   const dict::WordList& dictionary) {
  UnwatchedWork host;
  const search::BoardSearchResult result =
      search::SearchWords(letters, maxWordLength, dictionary, host);
  game::MemoryGrid table;
  game::WriteTableHeader(table);
  game::ResetTable(table);
  int total = 0;
  search::ListSearchResult(result, table, total, host);
  return total;
}

}  // namespace wirdel::play
