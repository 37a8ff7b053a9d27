// The history chart's scale and what it says of itself, as both windows show them.
#include "HistoryChartValues.h"

#include <gtest/gtest.h>

using namespace wirdel::play;

TEST(HistoryChartValues, TheScaleTopIsARoundNumberAtLeastTheLargestAndAtLeastOne) {
  const struct {
    ChartValues values;
    double top;
  } cases[] = {
      {{}, 1},       {{std::nullopt}, 1},
      {{0}, 1},      {{0.4, std::nullopt, 0.3}, 1},  // shares under 1%: written as whole numbers
      {{1}, 1},      {{3}, 5},
      {{20, 4}, 20}, {{45, 30}, 50},
      {{51}, 100},   {{250}, 500},
  };
  for (const auto& [values, top] : cases) {
    EXPECT_DOUBLE_EQ(ChartScaleTop(values), top) << ::testing::PrintToString(values);
  }
}

TEST(HistoryChartValues, TheSummaryGivesTheCountTheRangeAndTheLastOfTheGamesShown) {
  EXPECT_EQ(ChartSummary({30, std::nullopt, 33.4, 29.6}, "%"),
            "Gier: 3, wyniki od 30 do 33 %, ostatni 30 %.");
  EXPECT_EQ(ChartSummary({std::nullopt}, "%"), "Brak wynik\xF3w do pokazania.");
}
