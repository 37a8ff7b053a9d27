#include "SearchProgressText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace wirdel::search;

namespace {

const std::string Prefix = "Wyszukiwanie s\xB3\xF3w: ";

TEST(SearchProgressText, ShowsTwoDecimalsAndAPercentSign) {
  const struct {
    float value;
    const char* shown;
  } cases[] = {{0.0f, "0.00"},   {8.0f + 5.0f / 3.0f, "9.67"}, {96.0f + 40.0f / 9.0f, "100.44"},
               {4.004f, "4.00"}, {99.996f, "100.00"},          {12.5f, "12.50"}};
  for (const auto& c : cases)
    EXPECT_EQ(SearchProgressText(c.value), Prefix + c.shown + "%") << c.value;
}

// The window sets the C locale from the environment; a decimal comma there must
// not reach the status line.
TEST(SearchProgressText, KeepsThePointUnderACommaLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  bool commaLocale = false;
  for (const char* name : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      commaLocale = true;
      break;
    }
  if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const std::string text = SearchProgressText(9.6666f);
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(text, Prefix + "9.67%");
}

}  // namespace
