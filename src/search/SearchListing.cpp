#include "SearchListing.h"

#include "GameMessages.h"
#include "WordTable.h"

namespace wirdel::search {

std::string ListFoundWord(const std::string& word, game::StringGrid& table, int& totalScore) {
  const int points = static_cast<int>(word.size());
  totalScore += points;
  game::FinishScoredRow(table, game::BeginScoredRow(table, word), points, totalScore);
  return game::WordFoundMessage(word, points);
}

std::optional<std::string> ClosingSearchStatus(const BoardSearchResult& result) {
  if (!result.lastCandidate) return std::nullopt;
  return game::WordCheckedMessage(*result.lastCandidate, result.lastCandidateFound);
}

}  // namespace wirdel::search
