// The computer search the game runs: the same listing, status messages and
// progress points as the literal enumeration of every chain, for any maximum word
// length, in milliseconds. README.md beside this file is the map of how.
#pragma once

#include "BoardLetters.h"
#include "BoardSearchResult.h"
#include "LongWorkHost.h"
#include "WordList.h"

// The dictionary must be sorted. The host sees the progress texts and pumps of
// the literal enumeration, and may stop the search at any of them.
BoardSearchResult SearchWords(const BoardLetters& letters, int maxWordLength,
                              const WordList& dictionary, LongWorkHost& host);
