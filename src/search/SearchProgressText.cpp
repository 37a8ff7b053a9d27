#include "SearchProgressText.h"

#include <charconv>

namespace wirdel::search {

std::string SearchProgressText(float value) {
  char digits[64];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr;
  return "Wyszukiwanie s\xB3\xF3w: " + std::string(digits, end) + "%";
}

}  // namespace wirdel::search
