/*
 * Tests the small rules that turn numbers into text and text into numbers: the clock, integers
 * typed as decimal or hexadecimal, and the Polish phrases spoken for squares, words and shortcuts.
 * The functions are called directly with literal input, and no state passes between the tests.
 */
#include <gtest/gtest.h>

#include "ClockText.h"
#include "IntegerText.h"
#include "SpokenTexts.h"

using namespace wirdel::game;

// 69 seconds are 69 / 60 = 1 minute and 69 % 60 = 9 seconds, so 1:09. Seconds are padded to two
// digits, minutes are not.
TEST(ClockText, MinutesAndTwoDigitSeconds) {
  const std::pair<int, const char*> cases[] = {{300, "5:00"}, {299, "4:59"}, {69, "1:09"},
                                               {60, "1:00"},  {9, "0:09"},   {0, "0:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

// Decimal values must fit a signed int, but hexadecimal ones may fill all 32 bits and are taken as
// a bit pattern: $80000000 is the smallest int and 0xFFFFFFFF is -1. Leading spaces are skipped,
// while a trailing space, a tab or a sign before a hexadecimal prefix gives the fallback.
TEST(ParseIntegerOr, ReadsDecimalAndHexadecimalOrFallsBack) {
  const std::pair<const char*, int> cases[] = {
      {"5", 5},
      {"3", 3},
      {"010", 10},
      {"  42", 42},
      {"+7", 7},
      {"-3", -3},
      {"0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$A", 10},
      {"xff", 255},
      {"X1F", 31},
      {"0x10", 16},
      {"0XaB", 171},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", -2147483647 - 1},
      {"0xFFFFFFFF", -1},
      {"0x000000001", 1},  // leading zeros are not significant digits
      // Everything else gives the fallback.
      {"", 7},
      {"   ", 7},
      {"-", 7},
      {"+", 7},
      {"5 ", 7},
      {"5a", 7},
      {"2147483648", 7},
      {"-2147483649", 7},
      {"0x100000000", 7},
      {"$", 7},
      {"0x", 7},
      {"-$5", 7},
      {"+0x5", 7},
      {"\t5", 7},
      {"1.5", 7},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseIntegerOr(text, 7), expected) << text;
}

// With an optional result, a real 7 differs from no number, which ParseIntegerOr with 7 as its
// fallback cannot show.
TEST(ParseInteger, TellsNoNumberFromAnyNumber) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"+7", 7}, {"0", 0}, {"$FFFFFFFF", -1}, {"7 ", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInteger(text), expected) << text;
}

// Rows and columns come in from zero and are spoken from one. A path holds square numbers: 6 is
// row 6 / 5 = 1, column 6 % 5 = 1, spoken as 2 and 2. For a hidden square the letter W is passed
// in but must not appear in the name.
TEST(SpokenTexts, SquaresCountFromOneAndNeverTellAHiddenLetter) {
  EXPECT_EQ(SquareSpokenName("\xA3", false, 1, 2), "Litera \xA3, wiersz 2, kolumna 3");  // Ł
  EXPECT_EQ(SquareSpokenName("W", true, 4, 0), "Litera ukryta, wiersz 5, kolumna 1");
  EXPECT_EQ(SquareSpokenRole(true), "Nale\xBFy do budowanego s\xB3owa");
  EXPECT_EQ(SquareSpokenRole(false), "Nie nale\xBFy do budowanego s\xB3owa");
  EXPECT_EQ(PathSpokenDescription({0, 6, 24}),
            "Pola s\xB3owa: wiersz 1, kolumna 1; wiersz 2, kolumna 2; wiersz 5, kolumna 5");
}

// An empty word is spoken as "brak" instead of leaving silence after the colon, and two shortcuts
// change the noun to its plural.
TEST(SpokenTexts, WordBoxAndShortcuts) {
  EXPECT_EQ(WordBoxSpokenName("KOT"), "Budowane s\xB3owo: KOT");
  EXPECT_EQ(WordBoxSpokenName(""), "Budowane s\xB3owo: brak");
  EXPECT_EQ(ShortcutsSpokenDescription({"Ctrl+N"}), "Skr\xF3t: Ctrl+N");
  EXPECT_EQ(ShortcutsSpokenDescription({"Ctrl+P", "Pause"}), "Skr\xF3ty: Ctrl+P, Pause");
}
