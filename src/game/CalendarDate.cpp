/*
 * Checks, reads and writes calendar dates, and packs one into a board number or unpacks it again.
 * Both ways in, from text and from a number, pass through the same range check before a date is
 * handed out.
 */
#include "CalendarDate.h"

#include <cstdio>

namespace wirdel::game {

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The value of `count` decimal digits at `at`, if they are all digits.
std::optional<int> DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool IsRealDate(const CalendarDate& date) {
  // The month is tested before the day because the && chain stops there and keeps DaysInMonth
  // within its table.
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

std::optional<CalendarDate> ParseCalendarDate(std::string_view text) {
  // The length is tested first, so the fixed positions read here and by DigitsAt all exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = DigitsAt(text, 0, 4);
  const auto month = DigitsAt(text, 5, 2);
  const auto day = DigitsAt(text, 8, 2);
  if (!year || !month || !day) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  if (!IsRealDate(date)) return std::nullopt;
  return date;
}

std::string CalendarDateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

BoardNumber DailyBoardNumber(const CalendarDate& date) {
  return static_cast<BoardNumber>(date.year * 10000 + date.month * 100 + date.day);
}

std::optional<CalendarDate> DateOfDailyBoard(BoardNumber number) {
  // 20261219 splits into 2026, 12 and 19. A number that is no date, such as 20260230 with its 30
  // February, falls to the check below.
  const CalendarDate date{static_cast<int>(number / 10000), static_cast<int>(number / 100 % 100),
                          static_cast<int>(number % 100)};
  if (!IsRealDate(date)) return std::nullopt;
  return date;
}

}  // namespace wirdel::game
