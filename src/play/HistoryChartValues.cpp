/*
 * Prepares the numbers and texts of the history chart from the recorded games. ChartValuesOf makes
 * the list of values that the scale and the summary then work on, both passing over games without
 * one.
 */
#include "HistoryChartValues.h"

#include <algorithm>
#include <cmath>

#include "HistoryFigures.h"

namespace wirdel::play {

ChartValues ChartValuesOf(const std::vector<GameRecord>& games, ChartMeasure measure) {
  ChartValues values;
  for (const GameRecord& game : games) {
    if (measure == ChartMeasure::Points) {
      values.emplace_back(game.total);
    } else if (const auto share = ShareOfPossible(game)) {
      values.emplace_back(*share * 100);
    } else {
      // An empty entry holds the game's place, so values and games keep the same indexes.
      values.emplace_back();
    }
  }
  return values;
}

const char* ChartUnit(ChartMeasure measure) {
  return measure == ChartMeasure::Points ? "pkt" : "%";
}

double ChartScaleTop(const ChartValues& values) {
  double largest = 0;
  for (const auto& value : values) {
    if (value) largest = std::max(largest, *value);
  }
  // Never under 1, which the scale writes as a whole number: shares under 1% stay on a 0-1 scale.
  if (largest <= 1) return 1;
  // The power of ten at or below the largest value: 340 gives 100, and the steps 100, 200, 500
  // stop at 500. For 70 the steps end at 50, so the result is 100.
  const double power = std::pow(10.0, std::floor(std::log10(largest)));
  for (const double step : {1.0, 2.0, 5.0}) {
    if (step * power >= largest) return step * power;
  }
  return 10 * power;
}

std::string ChartNumber(double value) {
  return std::to_string(std::llround(value));
}

std::string ChartSummary(const ChartValues& values, const std::string& unit) {
  std::vector<double> shown;
  for (const auto& value : values) {
    if (value) shown.push_back(*value);
  }
  // Must come before the lines below, which dereference the extremes and take the last element.
  if (shown.empty()) return "Brak wynik\xF3w do pokazania.";
  const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
  return "Gier: " + std::to_string(shown.size()) + ", wyniki od " + ChartNumber(*low) + " do " +
         ChartNumber(*high) + ' ' + unit + ", ostatni " + ChartNumber(shown.back()) + ' ' + unit +
         '.';
}

}  // namespace wirdel::play
