/*
 * Checks that a 32-bit board number stands for one fixed deal of 25 letters: the number is the
 * generator's state just before the first draw, so starting from it repeats the deal. Other tests
 * cover reading such a number from text, turning a calendar date into the number of the day's
 * board and back, and writing a local time with its offset from UTC. Expected results stand as
 * literals in tables, and no test shares a generator or other state with another, so they can run
 * in any order.
 */
#include "BoardNumber.h"

#include <gtest/gtest.h>

#include "CalendarDate.h"
#include "LetterPool.h"
#include "LocalTime.h"
#include "TileDraw.h"

using namespace wirdel::game;

namespace {

// The letters of a board as Windows-1250 text, row by row.
std::string Letters(BoardNumber number) {
  return BoardLettersText(LettersOfBoard(number));
}

}  // namespace

// Worked out from the generator's rule alone: state = state * 22695477 + 1, draw (state >> 16)
// & 0x7FFF, drawn again when 94 or more or a tile already used. Thousands of draws each, so
// every board needs redraws; 12345 also redraws five tiles it had already used.
TEST(BoardNumber, DealsTheLettersTheGeneratorRuleGives) {
  // Board 1 is board 0 moved up by one square with a new last letter: one step from state 0 leaves
  // state 1, so board 1 starts where board 0 has already drawn its first A. Both then go on N, J,
  // E, T, R.
  const struct {
    BoardNumber number;
    // The literals are broken after a hex escape when the next letter is A to F, since the
    // compiler would take that letter as a further hex digit: \xD1 followed by E would be read as
    // \xD1E.
    const char* letters;
  } cases[] = {
      {0,
       "ANJET/RSYB\x8F/G\xD1"
       "EIY/CAUPZ/GDLFA"},
      {1,
       "NJETR/SYB\x8FG/\xD1"
       "EIYC/AUPZG/DLFAI"},
      {12345,
       "ZZD\x8C"
       "A/YASNC/MNIAP/YPAJ\xA5/\x8F"
       "AAIU"},
      {20261219, "TYAPN/CAOOL/DZWBP/EIMFA/LSK\xD1K"},
      {4294967295u,
       "EAO\xCA"
       "B/DZIOI/AWEAJ/NOSPF/EY\xD1ZI"},
  };
  for (const auto& c : cases) EXPECT_EQ(Letters(c.number), c.letters) << c.number;
}

// The generator is seeded once and then deals three boards in a row, so the second and third
// numbers are whatever state the deal before left behind, not a seed.
TEST(BoardNumber, IsTheStateBeforeTheFirstDrawSoNowaGraHasOneToo) {
  LcgRandom game;
  game.Seed(1766160000);
  // Board 0's first draw is tile 0 from state 1: the generator's first step from 0.
  LcgRandom fromZero(0);
  // 0 * 22695477 + 1 = 1, and 1 >> 16 is 0, so the draw is 0 while the state becomes 1.
  EXPECT_EQ(fromZero.Next(), 0);
  EXPECT_EQ(fromZero.State(), 1u);
  for (int deal = 0; deal < 3; ++deal) {
    // Must be read before DrawPoolTiles, which moves the generator on; read afterwards, it would
    // be the number of the next deal.
    const BoardNumber number = game.State();
    const PoolTiles tiles = DrawPoolTiles(game);
    const BoardLetters letters = LettersOfBoard(number);
    for (std::size_t square = 0; square < letters.size(); ++square)
      EXPECT_EQ(letters[square], std::string(1, LetterPool[tiles[square]])) << number;
  }
}

// The range is judged by value, not by the count of digits: 20 digits with leading zeros still
// give 4294967295, while 4294967296 is one too many. The 23-digit case is beyond 64 bits too, so a
// wider sum that wrapped around would show. Signs, blanks and hexadecimal forms are refused,
// though ParseInteger takes some of them.
TEST(BoardNumber, ReadsDecimalDigitsOnlyInTheUnsigned32BitRange) {
  const struct {
    const char* text;
    std::optional<BoardNumber> number;
  } cases[] = {
      {"0", 0u},
      {"20261219", 20261219u},
      {"007", 7u},
      {"4294967295", 4294967295u},
      {"00000000004294967295", 4294967295u},
      {"4294967296", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"0x10", std::nullopt},
      {"$A", std::nullopt},
      {"1e3", std::nullopt},
      {"12,5", std::nullopt},
      {"\xB9", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseBoardNumber(c.text), c.number) << c.text;
}

// Shape and calendar both count. 2000 is a leap year because 400 divides it, 1900 is not because
// only 100 does, and the year 0000 is refused. The widths are fixed at 4, 2 and 2 digits, so
// 2026-1-19 gives nothing.
TEST(CalendarDate, ReadsOnlyRealDatesWrittenInFull) {
  const struct {
    const char* text;
    std::optional<CalendarDate> date;
  } cases[] = {
      {"2026-12-19", CalendarDate{2026, 12, 19}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},
      {"2000-02-29", CalendarDate{2000, 2, 29}},
      {"0001-01-01", CalendarDate{1, 1, 1}},
      {"9999-12-31", CalendarDate{9999, 12, 31}},
      {"2026-02-29", std::nullopt},
      {"1900-02-29", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-01-00", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"2026-1-19", std::nullopt},
      {"2026-12-19 ", std::nullopt},
      {"20261219", std::nullopt},
      {"2026/12/19", std::nullopt},
      {"+026-12-19", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCalendarDate(c.text), c.date) << c.text;
}

TEST(CalendarDate, TheBoardOfTheDayIsItsDigits) {
  // year * 10000 + month * 100 + day: 2026 * 10000 + 1200 + 19 = 20261219. Year 1 gives 10101,
  // without leading zeros.
  EXPECT_EQ(DailyBoardNumber({2026, 12, 19}), 20261219u);
  EXPECT_EQ(DailyBoardNumber({1, 1, 1}), 10101u);
  EXPECT_EQ(DateOfDailyBoard(20261219), (CalendarDate{2026, 12, 19}));
  // The digits split into a date that must exist: 20260230 would be 30 February, and 12345 would
  // be month 23, day 45 of year 1. Both are valid board numbers all the same, just not those of a
  // day.
  EXPECT_EQ(DateOfDailyBoard(20260230), std::nullopt);
  EXPECT_EQ(DateOfDailyBoard(12345), std::nullopt);
  EXPECT_EQ(CalendarDateText({987, 3, 4}), "0987-03-04");
}

// The last number of each time is the offset in minutes. -210 is -(3 * 60 + 30), so it is written
// -03:30 with the sign in front of both parts; a zero offset is +00:00, not Z.
TEST(LocalTime, WritesIso8601WithItsOffset) {
  const struct {
    LocalDateTime time;
    const char* text;
  } cases[] = {
      {{{2026, 12, 19}, 18, 5, 9, 60}, "2026-12-19T18:05:09+01:00"},
      {{{2026, 7, 1}, 0, 0, 0, 0}, "2026-07-01T00:00:00+00:00"},
      {{{2026, 1, 2}, 23, 59, 59, -210}, "2026-01-02T23:59:59-03:30"},
  };
  for (const auto& c : cases) EXPECT_EQ(Iso8601Text(c.time), c.text);
}

TEST(LocalTime, TheOffsetTakesTheLocalTimeBackToTheMoment) {
  // Whatever the machine's zone: local time less its offset is the moment in UTC.
  const std::time_t moment = 1766163909;  // 2026-12-19T17:05:09Z
  const LocalDateTime local = LocalTimeAt(moment);
  // Seconds since local midnight of the 19th; the day term matters east of UTC+7, where it is
  // already the 20th. At UTC+1 the local time is 18:05:09, or 65109 seconds, and less 60 * 60 that
  // is 61509, the same as 17:05:09.
  const long long localSeconds =
      ((local.date.day - 19) * 24LL + local.hour) * 3600 + local.minute * 60 + local.second;
  EXPECT_EQ(localSeconds - local.offsetMinutes * 60LL, 17 * 3600 + 5 * 60 + 9);
}
