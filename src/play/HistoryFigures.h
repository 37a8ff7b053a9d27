// What the history window shows of the games besides the games themselves: the share of the
// possible points, the best results (overall, per maximum length, per board number) and the
// one-line result a player shares. Plain C++, so both windows show the same figures.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameRecord.h"

namespace wirdel::play {

// The points as a share of the possible ones; none when those are unknown or 0. It can pass 1:
// the player's words of one or two letters count, and "Komputer" lists none so short.
std::optional<double> ShareOfPossible(const GameRecord& game);

// Whole percent, rounded half up ("28%"); under 10% to a tenth, with a decimal comma ("0,9%"),
// as a game at a full list's length often finds a few percent of what the board holds.
std::string ShareText(double share);

// The words that scored.
int ScoredWords(const GameRecord& game);

// Games by their index in the list given; the best is the one with the most points, the
// earlier on a tie.
struct HistoryFigures {
  std::optional<std::size_t> bestOverall;
  std::vector<std::pair<int, std::size_t>> bestPerLength;               // by maximum length
  std::vector<std::pair<game::BoardNumber, std::size_t>> bestPerBoard;  // by board number
};

HistoryFigures FiguresOf(const std::vector<GameRecord>& games);

// The result to share, in Windows-1250: the board's number (and the date of the day's board),
// the points out of the possible, the share, the words and the maximum length; nothing a player
// could use to find the words: "Wirdel PL, plansza 20261219, gra dnia 2026-12-19: 34 z 120
// punktów (28%), 9 słów, maksymalna długość 5".
std::string ResultLine(const GameRecord& game);

}  // namespace wirdel::play
