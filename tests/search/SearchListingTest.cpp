/*
 * Checks how a finished search is written into the score table and turned into status texts in
 * Windows-1250. Words go into an in-memory grid, which the tests read back as rows of strings,
 * while a recording host keeps status texts and pumps in one sequence so that their order can be
 * compared.
 */
#include "SearchListing.h"

#include <gtest/gtest.h>

#include "MemoryGrid.h"
#include "TestHosts.h"
#include "WordTable.h"

using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

using Row = std::vector<std::string>;

std::vector<Row> RowsOf(const MemoryGrid& grid) {
  std::vector<Row> rows;
  for (int row = 0; row < grid.RowCount(); ++row)
    rows.push_back({grid.Cell(0, row), grid.Cell(1, row), grid.Cell(2, row)});
  return rows;
}

}  // namespace

// A word scores its length in bytes, one per letter in Windows-1250, so both four-letter words
// give 4 and the total reaches 8. The miss takes number 1, so listed words go on from 2, above the
// total row.
TEST(SearchListing, FoundWordsScoreTheirLengthBelowWhatIsListed) {
  MemoryGrid table;
  WriteTableHeader(table);
  ResetTable(table);
  int totalScore = 0;
  FinishScoredRow(table, BeginScoredRow(table, "XYZ"), 0, totalScore);  // the player's miss

  EXPECT_EQ(ListFoundWord("KOTA", table, totalScore), "S\xB3owo \"KOTA\" otrzymuje 4 punkty");
  EXPECT_EQ(ListFoundWord("\xAF\xD3\xA3W", table, totalScore),
            "S\xB3owo \"\xAF\xD3\xA3W\" otrzymuje 4 punkty");
  EXPECT_EQ(totalScore, 8);
  EXPECT_EQ(RowsOf(table), (std::vector<Row>{{"Nr", "S\xB3owo", "Punkty"},
                                             {"1", "XYZ", "0"},
                                             {"2", "KOTA", "4"},
                                             {"3", "\xAF\xD3\xA3W", "4"},
                                             {"", TotalRowCaption, "8"}}));
}

// A new result holds no candidate and counts as not found, so one object can be taken through the
// three outcomes in turn.
TEST(SearchListing, TheLastCandidateClosesTheStatusLine) {
  BoardSearchResult result;
  EXPECT_EQ(ClosingSearchStatus(result), std::nullopt);
  result.lastCandidate = "YXW";
  EXPECT_EQ(ClosingSearchStatus(result), "S\xB3owa \"YXW\" nie ma w s\xB3owniku.");
  result.lastCandidateFound = true;
  EXPECT_EQ(ClosingSearchStatus(result), "S\xB3owo \"YXW\" otrzymuje 3 punkty");
}

TEST(SearchListing, TheListingPumpsAfterEachWordAndStopsWhenAsked) {
  BoardSearchResult result;
  result.listed = {{"KOT", {}}, {"KOTA", {}}};
  result.lastCandidate = "KOTY";
  const struct {
    int stopAtPump;
    std::vector<std::string> events;
  } cases[] = {
      {0,
       {"S\xB3owo \"KOT\" otrzymuje 3 punkty", RecordingHost::Pump,
        "S\xB3owo \"KOTA\" otrzymuje 4 punkty", RecordingHost::Pump,
        "S\xB3owa \"KOTY\" nie ma w s\xB3owniku."}},
      {1, {"S\xB3owo \"KOT\" otrzymuje 3 punkty", RecordingHost::Pump}},
  };
  for (const auto& [stopAtPump, events] : cases) {
    MemoryGrid table;
    ResetTable(table);
    int totalScore = 0;
    RecordingHost host(stopAtPump);
    std::vector<int> rows;
    // The word whose pump asks to stop is still written and reported with its row; the later word
    // and the closing status are dropped, and the call returns false.
    const bool whole = ListSearchResult(result, table, totalScore, host,
                                        [&](const ListedWord&, int row) { rows.push_back(row); });
    EXPECT_EQ(whole, stopAtPump == 0);
    EXPECT_EQ(host.events, events);
    EXPECT_EQ(rows, (stopAtPump ? std::vector<int>{1} : std::vector<int>{1, 2}));
  }
}
