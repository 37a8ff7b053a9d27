// The computer search the game runs: the same listing, status messages and
// progress points as the literal enumeration of every chain, for any maximum word
// length, in milliseconds. It follows only paths that begin dictionary words, and
// finds the last candidate by searching texts instead of enumerating chains.
#pragma once

#include "BoardLetters.h"
#include "BoardSearchResult.h"
#include "LongWorkHost.h"
#include "WordList.h"

// The dictionary must be sorted. progressBase and progressStep are set as the game's
// search sets them; the host sees the same progress texts and pumps.
BoardSearchResult SearchWords(const BoardLetters& letters, int maxWordLength,
                              const WordList& dictionary, float& progressBase, float& progressStep,
                              LongWorkHost& host);
