#include "SearchProgressText.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace wirdel::search {

namespace {

// The value in hundredths, rounded as printing with two decimals rounds, to the nearest and
// halves to even. A float times a hundred is exact in a double (24 bits and 7), so only this
// rounding is left; done by hand, it costs a fraction of a general float formatter, and every
// search shows thousands of these texts.
std::uint64_t Hundredths(float value) {
  const double exact = static_cast<double>(value) * 100.0;
  double whole = std::floor(exact);
  const double rest = exact - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<std::uint64_t>(whole);
}

}  // namespace

std::string SearchProgressText(float value) {
  assert(value >= 0 && value < 1e15f);
  const std::uint64_t hundredths = Hundredths(value);
  char text[64] = "Wyszukiwanie s\xB3\xF3w: ";
  char* end = text + std::char_traits<char>::length(text);
  end = std::to_chars(end, text + sizeof text, hundredths / 100).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + hundredths % 100 / 10);
  *end++ = static_cast<char>('0' + hundredths % 10);
  *end++ = '%';
  return std::string(text, end);
}

}  // namespace wirdel::search
