#include "SearchProgress.h"

#include <array>
#include <string>

#include "BoardSize.h"
#include "SearchProgressText.h"
#include "SquareSet.h"

namespace wirdel::search {

using dict::LongWorkHost;
using game::BoardSize;
using game::SquareCount;

float StartSquareProgressBase(int square) {
  return static_cast<float>(square * 100 / SquareCount);
}

float FirstLevelProgressStep(int position) {
  return static_cast<float>(position * 5 / 9.0);
}

float SecondLevelProgressStep(int position) {
  return static_cast<float>(position * 0.5555555555555556 / 9);
}

namespace {

bool ShowProgress(const std::string& text, LongWorkHost& host) {
  host.ShowStatus(text);
  host.PumpEvents();
  return !host.StopRequested();
}

// Whether the position'th place of the three rows around a square (0..8, row by row) is a
// square of the board touching it.
bool IsSquareAround(int row, int col, int position) {
  const int r = row - 1 + position / 3;
  const int c = col - 1 + position % 3;
  return r >= 0 && r < BoardSize && c >= 0 && c < BoardSize &&
         game::SquaresTouch(row * BoardSize + col, r * BoardSize + c);
}

// The texts around one start square: for each first-level position, its own text and then the
// nine second-level texts on top of it.
using StartSquareTexts = std::array<std::array<std::string, 1 + 9>, 9>;

// Every search shows the same texts; made once, they cost the search nothing to format, which
// on short chains took longer than finding the words.
const StartSquareTexts& ProgressTextsAround(int square) {
  static const std::array<StartSquareTexts, SquareCount> texts = [] {
    std::array<StartSquareTexts, SquareCount> all;
    for (int start = 0; start < SquareCount; ++start) {
      const float base = StartSquareProgressBase(start);
      for (int position = 0; position < 9; ++position) {
        const float step = FirstLevelProgressStep(position);
        all[start][position][0] = SearchProgressText(base + step);
        for (int next = 0; next < 9; ++next)
          all[start][position][1 + next] =
              SearchProgressText(base + step + SecondLevelProgressStep(next));
      }
    }
    return all;
  }();
  return texts[square];
}

}  // namespace

bool ReportStartSquareProgress(int square, int maxWordLength, ProgressPosition& progress,
                               LongWorkHost& host) {
  progress.base = StartSquareProgressBase(square);
  if (maxWordLength < 2) return true;
  const StartSquareTexts& texts = ProgressTextsAround(square);
  const int row = square / BoardSize, col = square % BoardSize;
  for (int position = 0; position < 9; ++position) {
    progress.step = FirstLevelProgressStep(position);
    if (!ShowProgress(texts[position][0], host)) return false;
    // Only a second square that is not yet the chain's end shows progress of its own.
    if (maxWordLength < 3 || !IsSquareAround(row, col, position)) continue;
    for (int next = 0; next < 9; ++next) {
      if (!ShowProgress(texts[position][1 + next], host)) return false;
    }
  }
  return true;
}

}  // namespace wirdel::search
