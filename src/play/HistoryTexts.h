// The history window's texts, in Windows-1250, the same in both windows: a game's date, board
// and share as its row shows them, a word of the selected game, and the lines of the best results.
#pragma once

#include <string>
#include <vector>

#include "GameRecord.h"

namespace wirdel::play {

// "2026-12-19T18:05:09+01:00" as "2026-12-19 18:05": the date and the minute are what a player
// looks for.
std::string PlayedText(const std::string& played);

// "20261219", or "20261219 (gra dnia)" for the board of the day.
std::string BoardText(const GameRecord& game);

// The share of the possible points, or a dash when they are unknown.
std::string ShareCell(const GameRecord& game);

// "PAN – 47".
std::string WordLine(const RecordedWord& word);

// The best result overall, then per maximum length, then per board; one line saying there is no
// game yet when there is none.
std::vector<std::string> BestLines(const std::vector<GameRecord>& games);

}  // namespace wirdel::play
