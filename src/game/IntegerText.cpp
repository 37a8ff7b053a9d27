/*
 * Reads an integer by picking the base from the prefix, then running one digit loop with a limit
 * that suits the base and sign. Failure travels up as an empty optional until ParseIntegerOr
 * replaces it with the fallback.
 */
#include "IntegerText.h"

#include <cstdint>
#include <optional>

namespace wirdel::game {

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Above both bases in use, so the digit test refuses the character.
  return 99;
}

// Digits of `base` to the end of `text`, at most `limit` in value.
std::optional<std::uint64_t> ParseDigits(std::string_view text, int base, std::uint64_t limit) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    const int digit = DigitValue(c);
    if (digit >= base) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Tested at each digit, so the value stays below 2^36 and the 64-bit sum can't wrap.
    if (value > limit) return std::nullopt;
  }
  return value;
}

std::optional<std::string_view> HexDigitsAfterPrefix(std::string_view text) {
  for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) return text.substr(prefix.size());
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> ParseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);

  if (const auto hex = HexDigitsAfterPrefix(text)) {
    const auto value = ParseDigits(*hex, 16, 0xFFFFFFFFu);
    if (!value) return std::nullopt;
    // The cast through 32 bits turns $FFFFFFFF into -1.
    return static_cast<int>(static_cast<std::uint32_t>(*value));
  }

  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The negative side reaches one further, to -2147483648.
  const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  const auto value = ParseDigits(text, 10, limit);
  if (!value) return std::nullopt;
  // Negated in 64 bits, because 2147483648 itself doesn't fit an int.
  return static_cast<int>(negative ? -static_cast<std::int64_t>(*value)
                                   : static_cast<std::int64_t>(*value));
}

int ParseIntegerOr(std::string_view text, int fallback) {
  return ParseInteger(text).value_or(fallback);
}

}  // namespace wirdel::game
