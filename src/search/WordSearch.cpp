/*
 * Runs the search one start square at a time, reporting progress before collecting that square's
 * words, then looks for the last candidate. A stop in either stage returns early with `stopped`
 * set and no words listed.
 */
#include "WordSearch.h"

#include <algorithm>

#include "BoardWords.h"
#include "ChainCompletion.h"
#include "LastCandidate.h"
#include "SearchProgress.h"

namespace wirdel::search {

BoardSearchResult SearchWords(const game::BoardLetters& letters, int maxWordLength,
                              const dict::WordList& dictionary, dict::LongWorkHost& host) {
  const SquareLetters squareLetters = SquareLettersOf(letters);
  // A length of one or less makes every square a chain; a chain longer than the
  // board has none.
  ChainCompletion completion(std::clamp(maxWordLength, 1, game::SquareCount + 1));
  BoardWords words(squareLetters, dictionary, completion);
  BoardSearchResult result;
  for (int square = 0; square < game::SquareCount; ++square) {
    if (!ReportStartSquareProgress(square, maxWordLength, result.progress, host)) {
      result.stopped = true;
      return result;
    }
    words.CollectFrom(square);
  }
  // Held apart from the result until the last candidate is known, so that a stop there returns no
  // words.
  std::vector<ListedWord> listed = words.TakeInListingOrder();
  LastCandidate last = FindLastCandidate(squareLetters, completion, host);
  if (last.stopped) {
    result.stopped = true;
    return result;
  }
  result.listed = std::move(listed);
  result.lastCandidate = std::move(last.text);
  // The dictionary is asked only when there is a candidate to look up.
  result.lastCandidateFound = result.lastCandidate && dictionary.Contains(*result.lastCandidate);
  return result;
}

}  // namespace wirdel::search
