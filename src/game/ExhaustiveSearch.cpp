/*
 * Enumerates chains depth first from one start square after another, collects their texts without
 * repeats, then looks the texts up in the dictionary. Progress is reported along the way, and a
 * host's wish to stop sets a flag that unwinds the recursion and makes the lookup return at once
 * with nothing listed.
 */
#include "ExhaustiveSearch.h"

#include <unordered_set>

#include "SearchProgress.h"

namespace {

// Serves a single Run, which moves the collected list out. The two progress values belong to the
// caller and are updated in place.
class ChainEnumeration {
 public:
  ChainEnumeration(const BoardLetters& letters, int maxWordLength, float& progressBase,
                   float& progressStep, LongWorkHost& host)
      : letters_(letters),
        maxWordLength_(maxWordLength),
        progressBase_(progressBase),
        progressStep_(progressStep),
        host_(host) {}

  CandidateList Run() {
    progressBase_ = 0;
    for (int square = 0; square < 25 && !stopped_; ++square) {
      progressBase_ = StartSquareProgressBase(square);
      SearchPaths(square / 5, square % 5, maxWordLength_, "");
    }
    return {std::move(foundWords_), stopped_};
  }

 private:
  void SearchPaths(int row, int col, int depth, std::string prefix) {
    // The caller steps to all nine positions unchecked, so the board's edge is caught here, and so
    // is position 4, the current square itself, by its visited mark.
    if (row < 0 || row > 4 || col < 0 || col > 4 || visited_[row][col]) return;
    prefix += letters_[row * 5 + col];
    visited_[row][col] = true;
    // Depth counts the squares still to take, this one included.
    if (depth <= 1) {
      AddChain(prefix);
    } else {
      // Position 5 gives the same row and the next column. The order of positions decides the
      // order of the candidates.
      for (int position = 0; position < 9 && !stopped_; ++position) {
        ShowProgressBefore(depth, position);
        // Tested again because the report just made may have set the flag.
        if (!stopped_)
          SearchPaths(row - 1 + position / 3, col - 1 + position % 3, depth - 1, prefix);
      }
    }
    visited_[row][col] = false;
  }

  void ShowProgressBefore(int depth, int position) {
    float value;
    if (depth == maxWordLength_) {
      // Kept for the second level, which adds its own step to this one.
      progressStep_ = FirstLevelProgressStep(position);
      value = progressBase_ + progressStep_;
    } else if (depth == maxWordLength_ - 1) {
      value = progressBase_ + progressStep_ + SecondLevelProgressStep(position);
    } else {
      return;
    }
    stopped_ = !ReportSearchProgress(value, host_);
  }

  // A prefix is only ever added together with all its shorter prefixes, so the
  // first one already present ends the walk.
  void AddChain(const std::string& text) {
    if (!present_.contains(text)) Add(text);
    for (std::string prefix = text.substr(0, text.size() - 1); prefix.size() > 2;
         prefix.pop_back()) {
      // With ABCD and ABC present, the chain ABCE adds ABCE and stops at ABC.
      if (present_.contains(prefix)) break;
      Add(prefix);
    }
  }

  // Candidates are upper case, so the list's case-insensitive test is equality.
  void Add(const std::string& text) {
    present_.insert(text);
    foundWords_.push_back(text);
  }

  const BoardLetters& letters_;
  const int maxWordLength_;
  float& progressBase_;
  float& progressStep_;
  LongWorkHost& host_;
  bool visited_[5][5] = {};
  std::vector<std::string> foundWords_;
  std::unordered_set<std::string> present_;
  bool stopped_ = false;
};

}  // namespace

CandidateList EnumerateCandidates(const BoardLetters& letters, int maxWordLength,
                                  float& progressBase, float& progressStep, LongWorkHost& host) {
  return ChainEnumeration(letters, maxWordLength, progressBase, progressStep, host).Run();
}

BoardSearchResult CheckCandidates(const CandidateList& enumeration, const WordList& dictionary) {
  BoardSearchResult result;
  result.stopped = enumeration.stopped;
  if (result.stopped) return result;
  for (const std::string& candidate : enumeration.candidates) {
    const bool found = dictionary.Contains(candidate);
    if (found) result.listed.push_back(candidate);
    // Overwritten each time, so the last candidate remains; an empty list leaves none.
    result.lastCandidate = candidate;
    result.lastCandidateFound = found;
  }
  return result;
}

BoardSearchResult SearchWordsExhaustively(const BoardLetters& letters, int maxWordLength,
                                          const WordList& dictionary, float& progressBase,
                                          float& progressStep, LongWorkHost& host) {
  return CheckCandidates(
      EnumerateCandidates(letters, maxWordLength, progressBase, progressStep, host), dictionary);
}
