// Turns the text of a word list's line, in the list's encoding, into the word the loader stores:
// its first 256 characters, trimmed of blanks, in Windows-1250. A line is measured before it is
// decoded, as most lines of a real list are too long for a short maximum and need no decoding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ListEncoding.h"

namespace wirdel::dict {

// Only the first 256 characters of a line are its text.
inline constexpr std::size_t LineCharacterLimit = 256;
// The bytes that hold them: a character Windows-1250 has takes at most three bytes in UTF-8.
inline constexpr std::size_t LineByteLimit = 3 * LineCharacterLimit;

// How many bytes at the front of `text` are ASCII, which reads alike in every list's encoding.
std::size_t AsciiPrefixLength(std::string_view text);

class LineDecoder {
 public:
  // The word of a line whose text begins with `text`, which holds all of it or at least its
  // first LineByteLimit bytes. None when the word has more than `maxWordLength` characters, or
  // when its kept characters hold invalid UTF-8 or a character Windows-1250 lacks. The word is
  // in `text` itself or in this decoder, and lasts until the next call and while `text` does.
  std::optional<std::string_view> WordOf(std::string_view text, ListEncoding encoding,
                                         std::int64_t maxWordLength);

  // Whether WordOf would let the line go as too long, when that shows at a glance: from the
  // text's length, with no blank at either end (most lines of a real list, at a short maximum).
  // False when it does not show so; WordOf then decides.
  static bool TooLongAtAGlance(std::string_view text, ListEncoding encoding,
                               std::int64_t maxWordLength);

 private:
  std::optional<std::string_view> Utf8WordOf(std::string_view text, std::int64_t maxWordLength);
  // The word, trimmed and short enough, in Windows-1250.
  std::optional<std::string_view> Iso8859_2WordOf(std::string_view word);

  std::array<char, LineCharacterLimit> decoded_{};
};

}  // namespace wirdel::dict
