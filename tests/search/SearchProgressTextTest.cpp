#include "SearchProgressText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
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

// Against the standard library's float formatting, over floats spread evenly by their bits from
// 0 to 1000, and values exactly halfway between two hundredths, which round to the even one.
TEST(SearchProgressText, RoundsAsTheStandardFormattingDoes) {
  auto standard = [](float value) {
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
    return Prefix + std::string(digits, end) + "%";
  };
  for (const float half : {0.125f, 0.375f, 0.625f, 2.125f, 50.375f, 99.875f})
    ASSERT_EQ(SearchProgressText(half), standard(half)) << half;
  const std::uint32_t first = std::bit_cast<std::uint32_t>(0.0f);
  const std::uint32_t last = std::bit_cast<std::uint32_t>(1000.0f);
  for (std::uint32_t bits = first; bits < last; bits += 4099) {
    const float value = std::bit_cast<float>(bits);
    ASSERT_EQ(SearchProgressText(value), standard(value)) << value;
  }
}

// The window sets the C locale from the environment; a decimal comma there must
// not reach the status line.
TEST(SearchProgressText, KeepsThePointUnderACommaLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  bool commaLocale = false;
  for (const char* name :
       {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "fr_FR.UTF-8", "Polish_Poland.1250"})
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
