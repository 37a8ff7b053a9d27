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

// One progress point: its text, and the first-level step that stands while it is shown.
struct ProgressPoint {
  const std::string* text;
  float step;
};

// The points around one start square in order: for each first-level position, its own point and
// then the nine second-level points on top of it, only where the square around is one that can
// follow (chains of three squares or more). Chains of two squares show the first-level points
// only (`firstLevel`).
struct StartSquarePoints {
  std::array<ProgressPoint, 9 * (1 + 9)> points;
  int count = 0;
  std::array<ProgressPoint, 9> firstLevel;
};

// Every search shows the same texts; made once, they cost the search nothing to format, which
// on short chains took longer than finding the words. The points are laid out flat, so that a
// search only walks them.
const StartSquarePoints& ProgressPointsAround(int square) {
  static const std::array<std::string, SquareCount * 9 * (1 + 9)> texts = [] {
    std::array<std::string, SquareCount * 9 * (1 + 9)> all;
    std::size_t at = 0;
    for (int start = 0; start < SquareCount; ++start) {
      const float base = StartSquareProgressBase(start);
      for (int position = 0; position < 9; ++position) {
        const float step = FirstLevelProgressStep(position);
        all[at++] = SearchProgressText(base + step);
        for (int next = 0; next < 9; ++next)
          all[at++] = SearchProgressText(base + step + SecondLevelProgressStep(next));
      }
    }
    return all;
  }();
  static const std::array<StartSquarePoints, SquareCount> points = [] {
    std::array<StartSquarePoints, SquareCount> all;
    for (int start = 0; start < SquareCount; ++start) {
      StartSquarePoints& around = all[start];
      const int row = start / BoardSize, col = start % BoardSize;
      for (int position = 0; position < 9; ++position) {
        const float step = FirstLevelProgressStep(position);
        const std::string* first = &texts[(start * 9 + position) * (1 + 9)];
        around.firstLevel[position] = {first, step};
        around.points[around.count++] = {first, step};
        if (!IsSquareAround(row, col, position)) continue;
        for (int next = 1; next <= 9; ++next) around.points[around.count++] = {first + next, step};
      }
    }
    return all;
  }();
  return points[square];
}

bool ShowPoints(const ProgressPoint* first, const ProgressPoint* last, ProgressPosition& progress,
                LongWorkHost& host) {
  for (const ProgressPoint* point = first; point != last; ++point) {
    progress.step = point->step;
    if (!ShowProgress(*point->text, host)) return false;
  }
  return true;
}

}  // namespace

bool ReportStartSquareProgress(int square, int maxWordLength, ProgressPosition& progress,
                               LongWorkHost& host) {
  progress.base = StartSquareProgressBase(square);
  if (maxWordLength < 2) return true;
  const StartSquarePoints& around = ProgressPointsAround(square);
  // Only a second square that is not yet the chain's end shows progress of its own.
  if (maxWordLength < 3)
    return ShowPoints(around.firstLevel.data(), around.firstLevel.data() + 9, progress, host);
  return ShowPoints(around.points.data(), around.points.data() + around.count, progress, host);
}

}  // namespace wirdel::search
