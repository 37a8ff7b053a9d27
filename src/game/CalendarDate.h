// Dates as the board of the day needs them: a real calendar date (Gregorian, years 1 to 9999)
// read strictly from YYYY-MM-DD, and its board number, the digits YYYYMMDD, so everyone who
// plays on that date gets the same board.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "BoardNumber.h"

namespace wirdel::game {

struct CalendarDate {
  int year = 1;
  int month = 1;
  int day = 1;
  bool operator==(const CalendarDate&) const = default;
};

bool IsRealDate(const CalendarDate& date);

// Exactly four digits, "-", two digits, "-", two digits, naming a real date.
std::optional<CalendarDate> ParseCalendarDate(std::string_view text);

// YYYY-MM-DD.
std::string CalendarDateText(const CalendarDate& date);

// The board of the day: 20261219 on 19 December 2026.
BoardNumber DailyBoardNumber(const CalendarDate& date);

// The date whose board of the day `number` is, if any.
std::optional<CalendarDate> DateOfDailyBoard(BoardNumber number);

}  // namespace wirdel::game
