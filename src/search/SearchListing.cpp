#include "SearchListing.h"

#include "GameMessages.h"
#include "ShortestWord.h"
#include "WordTable.h"

namespace wirdel::search {

std::string ListFoundWord(const std::string& word, game::StringGrid& table, int& totalScore) {
  const int points = static_cast<int>(word.size());
  totalScore += points;
  game::FinishScoredRow(table, game::BeginScoredRow(table, word), points, totalScore);
  return game::WordFoundMessage(word, points);
}

void LeaveOutShortWords(BoardSearchResult& result, int shortestWord) {
  std::erase_if(result.listed, [shortestWord](const ListedWord& word) {
    return game::IsTooShort(word.text, shortestWord);
  });
  if (result.lastCandidate && game::IsTooShort(*result.lastCandidate, shortestWord))
    result.lastCandidate.reset();
}

std::optional<std::string> ClosingSearchStatus(const BoardSearchResult& result) {
  if (!result.lastCandidate) return std::nullopt;
  return game::WordCheckedMessage(*result.lastCandidate, result.lastCandidateFound);
}

}  // namespace wirdel::search
