// Loads the dictionary file into a word list: the trimmed, upper-cased words no longer than the
// maximum word length, decoded to Windows-1250 from the list's encoding, without the proper names
// of a mostly lower-case list where asked, sorted, with progress and a summary in the status line.
// The caller owns the window side: it passes a fresh list and takes it over only when the load
// succeeded.
#pragma once

#include <cstdint>
#include <string>

#include "LongWorkHost.h"
#include "ProperNames.h"
#include "WordList.h"

namespace wirdel::dict {

enum class DictionaryLoadOutcome {
  Loaded,
  CannotOpen,  // also a UTF-16 list
  ReadFailed,
  TooLarge,  // more words than a list can hold
  Stopped,   // the host asked to stop at a pump
};

struct DictionaryLoadResult {
  DictionaryLoadOutcome outcome;
  std::int64_t lines;
};

// `maxWordLength` is read again at every line, so a change made during a pump applies to the
// lines after it. Only a Loaded result leaves words in `into`, and only it ends with the summary
// in the status line, whose count of words stored leaves out the proper names left out. The
// majority that decides on proper names is counted among the words the length lets through.
DictionaryLoadResult LoadDictionary(const std::string& path, const int& maxWordLength,
                                    LongWorkHost& host, WordList& into,
                                    ProperNames properNames = ProperNames::Kept);

// What the game says of a load that failed, the same in its message box and on the command line;
// empty for a load that succeeded or was stopped.
std::string LoadFailureMessage(DictionaryLoadOutcome outcome);

}  // namespace wirdel::dict
