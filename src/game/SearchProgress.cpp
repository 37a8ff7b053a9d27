/*
 * Shows a search's progress in per cent while the search looks at the 25 start squares. A start
 * square gives a base, and the nine positions around it, then the nine around each of those, add
 * smaller steps to it. Each value goes through ReportSearchProgress, which also handles waiting
 * events, and a false result travels straight up to end the reporting.
 */
#include "SearchProgress.h"

#include "SearchProgressText.h"

// Four per cent a square: square 7 gives 700 / 25 = 28.
float StartSquareProgressBase(int square) {
  return static_cast<float>(square * 100 / 25);
}

float FirstLevelProgressStep(int position) {
  return static_cast<float>(position * 5 / 9.0);
}

float SecondLevelProgressStep(int position) {
  return static_cast<float>(position * 0.5555555555555556 / 9);
}

// The stop request is read after the pump, so one that arrives during the pump already counts for
// this report.
bool ReportSearchProgress(float value, LongWorkHost& host) {
  host.ShowStatus(SearchProgressText(value));
  host.PumpEvents();
  return !host.StopRequested();
}

namespace {

// Positions 0 to 8 read the 3x3 block around the square row by row, so 4 is the square itself and
// is refused. From corner (0, 0), position 5 is (0, 1) and counts, while position 0 is (-1, -1)
// and lies off the board.
bool IsSquareAround(int row, int col, int position) {
  const int r = row - 1 + position / 3;
  const int c = col - 1 + position % 3;
  return r >= 0 && r < 5 && c >= 0 && c < 5 && !(r == row && c == col);
}

}  // namespace

// False means a stop was requested; progressStep then keeps the step last reached. With a length
// below 2 nothing is shown and progressStep stays as it was. A corner square has three neighbours,
// so from length 3 it makes 9 + 3 * 9 = 36 reports.
bool ReportStartSquareProgress(int square, int maxWordLength, float progressBase,
                               float& progressStep, LongWorkHost& host) {
  if (maxWordLength < 2) return true;
  for (int position = 0; position < 9; ++position) {
    progressStep = FirstLevelProgressStep(position);
    if (!ReportSearchProgress(progressBase + progressStep, host)) return false;
    // Only a second square that is not yet the chain's end shows progress of its own.
    if (maxWordLength < 3 || !IsSquareAround(square / 5, square % 5, position)) continue;
    for (int next = 0; next < 9; ++next) {
      if (!ReportSearchProgress(progressBase + progressStep + SecondLevelProgressStep(next), host))
        return false;
    }
  }
  return true;
}
