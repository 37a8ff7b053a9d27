// What the history's chart shows, the same in both windows: one value a game, oldest first, in
// points or in percent of the possible points; the top of its scale; and a sentence saying what
// it shows, for a screen reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameRecord.h"

namespace wirdel::play {

enum class ChartMeasure { Points, Share };

using ChartValues = std::vector<std::optional<double>>;

// A game with no share (no list was loaded) has no value.
ChartValues ChartValuesOf(const std::vector<GameRecord>& games, ChartMeasure measure);

// "pkt" or "%".
const char* ChartUnit(ChartMeasure measure);

// The largest value rounded up to 1, 2 or 5 times a power of ten, and at least 1: a scale a
// reader takes in at once.
double ChartScaleTop(const ChartValues& values);

// A value as the chart writes it: whole.
std::string ChartNumber(double value);

// "Gier: 5, wyniki od 20 do 50 pkt, ostatni 50 pkt.", in Windows-1250.
std::string ChartSummary(const ChartValues& values, const std::string& unit);

}  // namespace wirdel::play
