#include "SearchProgress.h"

#include "BoardSize.h"
#include "SearchProgressText.h"

float StartSquareProgressBase(int square) {
  return static_cast<float>(square * 100 / SquareCount);
}

float FirstLevelProgressStep(int position) {
  return static_cast<float>(position * 5 / 9.0);
}

float SecondLevelProgressStep(int position) {
  return static_cast<float>(position * 0.5555555555555556 / 9);
}

bool ReportSearchProgress(float value, LongWorkHost& host) {
  host.ShowStatus(SearchProgressText(value));
  host.PumpEvents();
  return !host.StopRequested();
}

namespace {

bool IsSquareAround(int row, int col, int position) {
  const int r = row - 1 + position / 3;
  const int c = col - 1 + position % 3;
  return r >= 0 && r < BoardSize && c >= 0 && c < BoardSize && !(r == row && c == col);
}

}  // namespace

bool ReportStartSquareProgress(int square, int maxWordLength, ProgressPosition& progress,
                               LongWorkHost& host) {
  progress.base = StartSquareProgressBase(square);
  if (maxWordLength < 2) return true;
  const int row = square / BoardSize, col = square % BoardSize;
  for (int position = 0; position < 9; ++position) {
    progress.step = FirstLevelProgressStep(position);
    if (!ReportSearchProgress(progress.base + progress.step, host)) return false;
    // Only a second square that is not yet the chain's end shows progress of its own.
    if (maxWordLength < 3 || !IsSquareAround(row, col, position)) continue;
    for (int next = 0; next < 9; ++next) {
      const float value = progress.base + progress.step + SecondLevelProgressStep(next);
      if (!ReportSearchProgress(value, host)) return false;
    }
  }
  return true;
}
