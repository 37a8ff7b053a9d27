#include "LocalTime.h"

#include <cstdio>
#include <cstdlib>

namespace wirdel::game {

namespace {

// Days from 1970-01-01 to a Gregorian date (Howard Hinnant's days_from_civil).
long long DaysFromCivil(int year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int yearOfEra = year - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097LL + dayOfEra - 719468;
}

// The broken-down time read as if it were UTC, in seconds since 1970.
long long SecondsAsIfUtc(const std::tm& time) {
  return DaysFromCivil(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday) * 86400LL +
         time.tm_hour * 3600LL + time.tm_min * 60LL + time.tm_sec;
}

}  // namespace

LocalDateTime LocalTimeAt(std::time_t moment) {
  // One thread: the C library's static buffers are read before anything else uses them.
  const std::tm local = *std::localtime(&moment);
  const std::tm utc = *std::gmtime(&moment);
  LocalDateTime time;
  time.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  time.second = local.tm_sec;
  time.offsetMinutes = static_cast<int>((SecondsAsIfUtc(local) - SecondsAsIfUtc(utc)) / 60);
  return time;
}

LocalDateTime LocalNow() {
  return LocalTimeAt(std::time(nullptr));
}

std::string Iso8601Text(const LocalDateTime& time) {
  const int offset = std::abs(time.offsetMinutes);
  char text[40];
  std::snprintf(text, sizeof text, "%sT%02d:%02d:%02d%c%02d:%02d",
                CalendarDateText(time.date).c_str(), time.hour, time.minute, time.second,
                time.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
  return text;
}

}  // namespace wirdel::game
