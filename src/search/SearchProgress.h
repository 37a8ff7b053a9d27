// The progress points of the computer search: nine around each start square and
// nine around each square that can follow one, each showing a percentage in the
// status line and letting the window handle its events.
#pragma once

#include "LongWorkHost.h"

namespace wirdel::search {

// Where the progress display stands: the base of the start square being searched
// and the step of the square around it; every progress text adds them up (with a
// second-level step on top where there is one).
struct ProgressPosition {
  float base = 0;
  float step = 0;
};

// Where the progress of a start square (row-major) begins: 0, 4, ... 96.
float StartSquareProgressBase(int square);
// What the position'th square around a start square (0..8, row by row) adds.
float FirstLevelProgressStep(int position);
// What the position'th square around a second square adds on top of that.
float SecondLevelProgressStep(int position);

// Every progress point the search meets around one start square, in its order:
// sets the base, and the step as each first-level square comes up; false as soon
// as the host asks to stop.
bool ReportStartSquareProgress(int square, int maxWordLength, ProgressPosition& progress,
                               dict::LongWorkHost& host);

}  // namespace wirdel::search
