/*
 * Enumeration and lookup run as two passes: a depth-first walk from each square collects candidate
 * texts with their paths, and only then is the dictionary asked about them. The walk shares one
 * path, one result and one set of known texts across its recursion, so each step must undo its own
 * push. A stop asked for by the host is noted in the result, unwinds the recursion and makes the
 * second pass return before any lookup.
 */
#include "ExhaustiveSearch.h"

#include <unordered_set>

#include "SearchProgressText.h"

namespace wirdel::support {

using dict::LongWorkHost;
using game::BoardLetters;
using game::BoardSize;
using search::BoardSearchResult;
using search::ListedWord;

namespace {

// Shows the progress text for `value` and pumps events once; false when the host asks the
// search to stop.
bool ReportSearchProgress(float value, LongWorkHost& host) {
  host.ShowStatus(search::SearchProgressText(value));
  host.PumpEvents();
  return !host.StopRequested();
}

class ChainEnumeration {
 public:
  ChainEnumeration(const BoardLetters& letters, int maxWordLength, LongWorkHost& host)
      : letters_(letters), maxWordLength_(maxWordLength), host_(host) {}

  CandidateList Run() {
    for (int square = 0; square < game::SquareCount && !result_.stopped; ++square) {
      result_.progress.base = search::StartSquareProgressBase(square);
      SearchPaths(square / BoardSize, square % BoardSize, maxWordLength_, "");
    }
    return std::move(result_);
  }

 private:
  void SearchPaths(int row, int col, int depth, std::string prefix) {
    // Row and column are tested before they are combined: column 5 of row 0 would otherwise pass
    // as square 5, the start of row 1.
    if (row < 0 || row >= BoardSize || col < 0 || col >= BoardSize) return;
    const int square = row * BoardSize + col;
    if (path_.visited & search::SquareBit(square)) return;
    prefix += letters_[square];
    path_.Push(square);
    if (depth <= 1) {
      AddChain(prefix);
    } else {
      // Positions 0 to 8 cover the 3 by 3 block around the square, so 5 is the same row, next
      // column. Position 4 is the square itself, turned away as already visited. A chain that runs
      // out of free neighbours before full length adds nothing.
      for (int position = 0; position < 9 && !result_.stopped; ++position) {
        ShowProgressBefore(depth, position);
        if (!result_.stopped)
          SearchPaths(row - 1 + position / 3, col - 1 + position % 3, depth - 1, prefix);
      }
    }
    path_.Pop();
  }

  void ShowProgressBefore(int depth, int position) {
    search::ProgressPosition& progress = result_.progress;
    float value;
    if (depth == maxWordLength_) {
      // Kept in the result because the second level adds its own step to it; deeper levels leave
      // without pumping the host.
      progress.step = search::FirstLevelProgressStep(position);
      value = progress.base + progress.step;
    } else if (depth == maxWordLength_ - 1) {
      value = progress.base + progress.step + search::SecondLevelProgressStep(position);
    } else {
      return;
    }
    result_.stopped = !ReportSearchProgress(value, host_);
  }

  // A prefix is only ever added together with all its shorter prefixes, so the
  // first one already present ends the walk.
  void AddChain(const std::string& text) {
    if (!present_.contains(text)) Add(text);
    // For ABCDE this adds ABCD and ABC; a later ABCDX adds only itself, since ABCD is already
    // there.
    for (std::string prefix = text.substr(0, text.size() - 1); prefix.size() > 2;
         prefix.pop_back()) {
      if (present_.contains(prefix)) break;
      Add(prefix);
    }
  }

  // Candidates are upper case, so the list's case-insensitive test is equality.
  void Add(const std::string& text) {
    present_.insert(text);
    // The path still holds the whole chain, so a copy is cut to one square per letter.
    search::BoardPath beginning = path_;
    while (beginning.length > int(text.size())) beginning.Pop();
    result_.candidates.push_back({text, beginning});
  }

  const BoardLetters& letters_;
  const int maxWordLength_;
  LongWorkHost& host_;
  search::BoardPath path_;
  CandidateList result_;
  std::unordered_set<std::string> present_;
};

}  // namespace

CandidateList EnumerateCandidates(const BoardLetters& letters, int maxWordLength,
                                  LongWorkHost& host) {
  return ChainEnumeration(letters, maxWordLength, host).Run();
}

BoardSearchResult CheckCandidates(const CandidateList& enumeration,
                                  const dict::WordList& dictionary) {
  BoardSearchResult result;
  result.stopped = enumeration.stopped;
  result.progress = enumeration.progress;
  if (result.stopped) return result;
  for (const ListedWord& candidate : enumeration.candidates) {
    const bool found = dictionary.Contains(candidate.text);
    if (found) result.listed.push_back(candidate);
    // Overwritten at every turn, so the last candidate looked up is what remains.
    result.lastCandidate = candidate.text;
    result.lastCandidateFound = found;
  }
  return result;
}

BoardSearchResult SearchWordsExhaustively(const BoardLetters& letters, int maxWordLength,
                                          const dict::WordList& dictionary, LongWorkHost& host) {
  return CheckCandidates(EnumerateCandidates(letters, maxWordLength, host), dictionary);
}

std::vector<std::string> TextsOf(const std::vector<ListedWord>& words) {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const ListedWord& word : words) texts.push_back(word.text);
  return texts;
}

}  // namespace wirdel::support
