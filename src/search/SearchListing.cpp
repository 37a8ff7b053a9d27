#include "SearchListing.h"

#include "GameMessages.h"
#include "WordTable.h"

std::string ListFoundWord(const std::string& word, StringGrid& table, int& totalScore) {
  const int points = static_cast<int>(word.size());
  totalScore += points;
  FinishScoredRow(table, BeginScoredRow(table, word), points, totalScore);
  return WordFoundMessage(word, points);
}

std::optional<std::string> ClosingSearchStatus(const BoardSearchResult& result) {
  if (!result.lastCandidate) return std::nullopt;
  return WordCheckedMessage(*result.lastCandidate, result.lastCandidateFound);
}
