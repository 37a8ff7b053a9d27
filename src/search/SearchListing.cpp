/*
 * Turns a finished search result into table rows, a running score and status texts. Short words
 * have to be left out before the listing starts, since the listing scores whatever the result
 * still holds.
 */
#include "SearchListing.h"

#include "GameMessages.h"
#include "ShortestWord.h"
#include "WordPoints.h"
#include "WordTable.h"

namespace wirdel::search {

std::string ListFoundWord(const std::string& word, game::StringGrid& table, int& totalScore) {
  const int points = game::WordPoints(word);
  totalScore += points;
  game::FinishScoredRow(table, game::BeginScoredRow(table, word), points, totalScore);
  return game::WordFoundMessage(word, points);
}

void LeaveOutShortWords(BoardSearchResult& result, int shortestWord) {
  std::erase_if(result.listed, [shortestWord](const ListedWord& word) {
    return game::IsTooShort(word.text, shortestWord);
  });
  // With the candidate gone, ClosingSearchStatus returns nothing, and lastCandidateFound no longer
  // matters.
  if (result.lastCandidate && game::IsTooShort(*result.lastCandidate, shortestWord))
    result.lastCandidate.reset();
}

std::optional<std::string> ClosingSearchStatus(const BoardSearchResult& result) {
  if (!result.lastCandidate) return std::nullopt;
  return game::WordCheckedMessage(*result.lastCandidate, result.lastCandidateFound);
}

bool ListSearchResult(const BoardSearchResult& result, game::StringGrid& table, int& totalScore,
                      dict::LongWorkHost& host, const ListedWordSink& listed) {
  for (const ListedWord& word : result.listed) {
    // The row is added before the sink runs: with five rows now in the table, the word is in row 3
    // and the total in row 4.
    host.ShowStatus(ListFoundWord(word.text, table, totalScore));
    // The word's row is the one above the new total row.
    if (listed) listed(word, table.RowCount() - 2);
    host.PumpEvents();
    // The word just listed keeps its row and points; a stop after the last word still drops the
    // closing status.
    if (host.StopRequested()) return false;
  }
  if (const auto closing = ClosingSearchStatus(result)) host.ShowStatus(*closing);
  return true;
}

}  // namespace wirdel::search
