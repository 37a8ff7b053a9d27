// The local date and time, with the offset from UTC, as the record of a game keeps it and the
// board of the day reads it. Plain C time functions, so both windows and the command line share
// one answer; the offset is worked out from the two broken-down times, since strftime's %z is
// not an offset on every C library.
#pragma once

#include <ctime>
#include <string>

#include "CalendarDate.h"

namespace wirdel::game {

struct LocalDateTime {
  CalendarDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int offsetMinutes = 0;  // east of UTC
};

LocalDateTime LocalTimeAt(std::time_t moment);
LocalDateTime LocalNow();

// ISO 8601 with the offset: "2026-12-19T18:05:09+01:00".
std::string Iso8601Text(const LocalDateTime& time);

}  // namespace wirdel::game
