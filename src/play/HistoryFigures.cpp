/*
 * Works out the history's figures, such as best games and shares of the possible points, and
 * writes a game's result as a line of Polish text in Windows-1250. Best games are given as indexes
 * into the caller's list, so they hold only while that list keeps its order.
 */
#include "HistoryFigures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "CalendarDate.h"

namespace wirdel::play {

namespace {

// Polish has three forms after a number: 1 słowo, 2-4 (not 12-14) słowa, otherwise słów.
const char* PolishPlural(int count, const char* one, const char* few, const char* many) {
  // For example 22 takes the "few" form, while 12 and 112 take "many" because their last two
  // digits are 12; 21 also takes "many".
  if (count == 1) return one;
  const int lastTwo = count % 100;
  const int last = count % 10;
  return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? few : many;
}

// Finds the index of the highest total for each key, in ascending key order. On equal totals the
// earlier game stays.
template <typename Key>
std::vector<std::pair<Key, std::size_t>> BestBy(const std::vector<GameRecord>& games,
                                                Key (*keyOf)(const GameRecord&)) {
  std::map<Key, std::size_t> best;
  for (std::size_t index = 0; index < games.size(); ++index) {
    const auto [at, added] = best.try_emplace(keyOf(games[index]), index);
    if (!added && games[index].total > games[at->second].total) at->second = index;
  }
  return {best.begin(), best.end()};
}

std::string PointsText(const GameRecord& game) {
  const std::string total = std::to_string(game.total);
  if (!game.possible)
    return total + ' ' + PolishPlural(game.total, "punkt", "punkty", "punkt\xF3w");
  // After "z" the noun stands in the genitive, which has just two forms here, so PolishPlural does
  // not fit.
  std::string text = total + " z " + std::to_string(*game.possible) + ' ' +
                     (*game.possible == 1 ? "punktu" : "punkt\xF3w");
  if (const auto share = ShareOfPossible(game)) text += " (" + ShareText(*share) + ')';
  return text;
}

}  // namespace

std::optional<double> ShareOfPossible(const GameRecord& game) {
  // Zero possible points give no share, which also keeps the division below from dividing by zero.
  if (!game.possible || *game.possible <= 0) return std::nullopt;
  return static_cast<double>(game.total) / *game.possible;
}

std::string ShareText(double share) {
  const double percent = share * 100;
  const auto tenths = static_cast<long long>(std::floor(percent * 10 + 0.5));
  // The choice is made on the rounded tenths: 9.94% gives 99 and reads "9,9%", while 9.96% gives
  // 100 and reads "10%", not "10,0%".
  if (tenths < 100) return std::to_string(tenths / 10) + ',' + std::to_string(tenths % 10) + '%';
  return std::to_string(static_cast<long long>(std::floor(percent + 0.5))) + '%';
}

int ScoredWords(const GameRecord& game) {
  return static_cast<int>(std::count_if(game.words.begin(), game.words.end(),
                                        [](const RecordedWord& word) { return word.points > 0; }));
}

HistoryFigures FiguresOf(const std::vector<GameRecord>& games) {
  HistoryFigures figures;
  for (std::size_t index = 0; index < games.size(); ++index) {
    // Only a strictly higher total replaces the best, so the earliest of equals wins; with no
    // games it stays unset.
    if (!figures.bestOverall || games[index].total > games[*figures.bestOverall].total)
      figures.bestOverall = index;
  }
  // Key is named outright because a lambda converts to the function pointer only when the type
  // need not be deduced from it.
  figures.bestPerLength = BestBy<int>(games, [](const GameRecord& game) { return game.maxLength; });
  figures.bestPerBoard =
      BestBy<game::BoardNumber>(games, [](const GameRecord& game) { return game.number; });
  return figures;
}

std::string ResultLine(const GameRecord& game) {
  std::string line = "Wirdel PL, plansza " + std::to_string(game.number);
  // The date is looked up only for a daily game; without one the line simply leaves that part out.
  if (const auto date = game.daily ? game::DateOfDailyBoard(game.number) : std::nullopt)
    line += ", gra dnia " + game::CalendarDateText(*date);
  const int words = ScoredWords(game);
  line += ": " + PointsText(game) + ", " + std::to_string(words) + ' ' +
          PolishPlural(words, "s\xB3owo", "s\xB3owa", "s\xB3\xF3w") +
          ", maksymalna d\xB3ugo\x9C\xE6 " + std::to_string(game.maxLength);
  return line;
}

}  // namespace wirdel::play
