// The computer search done literally, the rule that defines what the game lists:
// every chain of maxWordLength squares, each adjacent to the one before and none
// used twice, gives its text and its prefixes of three letters or more as
// candidates, each text once, in the order met; then each candidate is looked up.
// Exponential in the length, so it serves as the reference the fast search is
// tested against.
#pragma once

#include <string>
#include <vector>

#include "BoardLetters.h"
#include "BoardSearchResult.h"
#include "LongWorkHost.h"
#include "WordList.h"

namespace wirdel::support {

struct CandidateList {
  // Each candidate with the beginning of the chain that first gave it.
  std::vector<search::ListedWord> candidates;
  bool stopped = false;
  search::ProgressPosition progress;
};

CandidateList EnumerateCandidates(const game::BoardLetters& letters, int maxWordLength,
                                  dict::LongWorkHost& host);

// Looks every candidate up in order, as the game does once the chains are enumerated.
search::BoardSearchResult CheckCandidates(const CandidateList& enumeration,
                                          const dict::WordList& dictionary);

search::BoardSearchResult SearchWordsExhaustively(const game::BoardLetters& letters,
                                                  int maxWordLength,
                                                  const dict::WordList& dictionary,
                                                  dict::LongWorkHost& host);

// The texts alone, in order.
std::vector<std::string> TextsOf(const std::vector<search::ListedWord>& words);

}  // namespace wirdel::support
