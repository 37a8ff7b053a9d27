// The computer search done literally: every chain of maxWordLength squares, each
// adjacent to the one before and none used twice, gives its text and its prefixes
// of three letters or more as candidates, each text once, in the order met; then
// each candidate is looked up. Exponential in the length, so it serves as the
// reference the fast search is tested against.
#pragma once

#include <string>
#include <vector>

#include "BoardLetters.h"
#include "BoardSearchResult.h"
#include "LongWorkHost.h"
#include "WordList.h"

struct CandidateList {
  std::vector<std::string> candidates;
  bool stopped = false;
};

CandidateList EnumerateCandidates(const BoardLetters& letters, int maxWordLength,
                                  float& progressBase, float& progressStep, LongWorkHost& host);

// Looks every candidate up in order, as the game does once the chains are enumerated.
BoardSearchResult CheckCandidates(const CandidateList& enumeration, const WordList& dictionary);

BoardSearchResult SearchWordsExhaustively(const BoardLetters& letters, int maxWordLength,
                                          const WordList& dictionary, float& progressBase,
                                          float& progressStep, LongWorkHost& host);
