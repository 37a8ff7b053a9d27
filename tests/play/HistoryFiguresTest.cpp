/*
 * Checks the figures worked out from a list of played games: the best game overall, per maximum
 * length and per board, the share of the possible points, and the Polish line telling a result.
 * Some tests pick games from a fixture file by position, so the order of its games matters; others
 * build records with WithScoredWords and vary only the number of words. Expected Polish letters
 * are written as Windows-1250 bytes.
 */
#include "HistoryFigures.h"

#include <gtest/gtest.h>

#include "GameHistory.h"

using namespace wirdel::game;
using namespace wirdel::play;

namespace {

// Five games and two lines that are none: daily and numbered games on 20261219, two lengths, a
// game with no list loaded, a tie for the best.
GameHistory Fixture() {
  return ReadGameHistory(WIRDEL_HISTORY_FIXTURE);
}

// Each counted word brings 3 points, so 2 words total 6. The extra word worth 0 must stay out of
// the count: the line for 2 still says 2 words although the record holds three.
GameRecord WithScoredWords(int count) {
  GameRecord game;
  game.words.assign(static_cast<std::size_t>(count), {"KOT", 3});
  game.words.push_back({"XYZ", 0});
  game.total = 3 * count;
  game.maxLength = 5;
  return game;
}

}  // namespace

TEST(HistoryFigures, BestResultsFromTheFixture) {
  const GameHistory history = Fixture();
  ASSERT_EQ(history.games.size(), 5u);
  EXPECT_EQ(history.unreadableLines, 2);
  const HistoryFigures figures = FiguresOf(history.games);
  // Games are named by their position in the list passed in, not by their score.
  EXPECT_EQ(figures.bestOverall, 4u);
  EXPECT_EQ(figures.bestPerLength, (std::vector<std::pair<int, std::size_t>>{{4, 2}, {5, 4}}));
  // On 123456 the length-5 game (45) beats the length-4 one (20); on 20261219 the numbered
  // game (50) beats the day's (45).
  EXPECT_EQ(figures.bestPerBoard, (std::vector<std::pair<BoardNumber, std::size_t>>{
                                      {123456, 1}, {20261217, 0}, {20261219, 4}}));
  EXPECT_EQ(FiguresOf({}).bestOverall, std::nullopt);
}

TEST(HistoryFigures, ATieKeepsTheEarlierGame) {
  // The totals are 6, 6 and 3, all at maximum length 5, so position 0 must win the tie overall and
  // for that length.
  std::vector<GameRecord> games = {WithScoredWords(2), WithScoredWords(2), WithScoredWords(1)};
  EXPECT_EQ(FiguresOf(games).bestOverall, 0u);
  EXPECT_EQ(FiguresOf(games).bestPerLength, (std::vector<std::pair<int, std::size_t>>{{5, 0}}));
}

TEST(HistoryFigures, ShareOfThePossiblePoints) {
  const GameHistory history = Fixture();
  const struct {
    std::size_t game;
    const char* share;  // nullptr: none
  } cases[] = {{0, "30%"}, {1, "50%"}, {2, nullptr}, {3, "30%"}, {4, "33%"}};
  for (const auto& c : cases) {
    const auto share = ShareOfPossible(history.games[c.game]);
    EXPECT_EQ(share.has_value(), c.share != nullptr) << c.game;
    if (share) {
      EXPECT_EQ(ShareText(*share), c.share) << c.game;
    }
  }
  // The points scored stay as they were, so only the zero divisor can take the share away.
  GameRecord nothingPossible = history.games[0];
  nothingPossible.possible = 0;
  EXPECT_EQ(ShareOfPossible(nothingPossible), std::nullopt);
  // Whole percents from 10 up, one decimal after a comma below. 0.0996 would round to 10,0 and so
  // is written 10%, while 0.0994 stays 9,9%; a share above 1 is not capped.
  const struct {
    double share;
    const char* text;
  } texts[] = {
      {0.125, "13%"},  {2.0 / 3, "67%"},  {1.04, "104%"},    {0.1, "10%"},
      {0.1049, "10%"}, {0.0996, "10%"},   {0.0994, "9,9%"},  {12.0 / 1359, "0,9%"},
      {0.004, "0,4%"}, {0.00049, "0,0%"}, {0.00051, "0,1%"}, {0, "0,0%"},
  };
  for (const auto& t : texts) EXPECT_EQ(ShareText(t.share), t.text) << t.share;
}

TEST(HistoryFigures, TheResultLineTellsNoWordAndNoLetter) {
  const GameHistory history = Fixture();
  EXPECT_EQ(ResultLine(history.games[0]),
            "Wirdel PL, plansza 20261217, gra dnia 2026-12-17: 30 z 100 punkt\xF3w (30%), 3 "
            "s\xB3owa, maksymalna d\xB3ugo\x9C\xE6 5");
  EXPECT_EQ(ResultLine(history.games[2]),
            "Wirdel PL, plansza 123456: 20 punkt\xF3w, 2 s\xB3owa, maksymalna d\xB3ugo\x9C\xE6 4");
  // This board number reads like a date, but the game is a numbered one, so the line must not name
  // a day.
  EXPECT_EQ(ResultLine(history.games[4]),
            "Wirdel PL, plansza 20261219: 50 z 150 punkt\xF3w (33%), 2 s\xB3owa, maksymalna "
            "d\xB3ugo\x9C\xE6 5");
}

TEST(HistoryFigures, TheResultLineSaysItsCountsInPolish) {
  // The noun's form follows the last digits, with the teens apart: 22 takes the same form as 2,
  // but 12 the same as 5.
  const struct {
    int words;
    const char* text;
  } cases[] = {
      {0, ": 0 punkt\xF3w, 0 s\xB3\xF3w,"},    {1, ": 3 punkty, 1 s\xB3owo,"},
      {2, ": 6 punkt\xF3w, 2 s\xB3owa,"},      {4, ": 12 punkt\xF3w, 4 s\xB3owa,"},
      {5, ": 15 punkt\xF3w, 5 s\xB3\xF3w,"},   {7, ": 21 punkt\xF3w, 7 s\xB3\xF3w,"},
      {12, ": 36 punkt\xF3w, 12 s\xB3\xF3w,"}, {22, ": 66 punkt\xF3w, 22 s\xB3owa,"},
      {11, ": 33 punkty, 11 s\xB3\xF3w,"},
  };
  for (const auto& c : cases) {
    const std::string line = ResultLine(WithScoredWords(c.words));
    EXPECT_NE(line.find(c.text), std::string::npos) << line;
  }
}
