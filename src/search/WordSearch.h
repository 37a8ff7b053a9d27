// The computer search the game runs: the same listing, status messages and
// progress points as the literal enumeration of every chain, for any maximum word
// length, in milliseconds. README.md beside this file is the map of how.
#pragma once

#include "BoardLetters.h"
#include "BoardSearchResult.h"
#include "LongWorkHost.h"
#include "WordList.h"

namespace wirdel::search {

// The dictionary must be sorted. The host sees the progress texts and pumps of
// the literal enumeration, and may stop the search at any of them.
BoardSearchResult SearchWords(const game::BoardLetters& letters, int maxWordLength,
                              const dict::WordList& dictionary, dict::LongWorkHost& host);

}  // namespace wirdel::search
