// Turns the text of a word list's line, in the list's encoding, into the word the loader stores:
// its first 256 characters, trimmed of blanks, in Windows-1250. A line is measured before it is
// decoded, as most lines of a real list are too long for a short maximum and need no decoding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "LineEnd.h"
#include "ListEncoding.h"

namespace wirdel::dict {

// Only the first 256 characters of a line are its text.
inline constexpr std::size_t LineCharacterLimit = 256;
// The bytes that hold them: a character Windows-1250 has takes at most three bytes in UTF-8.
inline constexpr std::size_t LineByteLimit = 3 * LineCharacterLimit;

// How many bytes at the front of `text` are ASCII, which reads alike in every list's encoding.
std::size_t AsciiPrefixLength(std::string_view text);

// How many bytes of `text` continue a UTF-8 sequence (10xxxxxx).
std::int64_t ContinuingBytes(std::string_view text);

// How many of `continuing`'s bits are set, one at a time: a word has few letters beyond ASCII, and
// std::popcount is a library call on an x86-64 without POPCNT.
inline std::int64_t ContinuingBytes(std::uint64_t continuing) {
  std::int64_t count = 0;
  for (; continuing != 0; continuing &= continuing - 1) ++count;
  return count;
}

// Whether a UTF-8 word has more than `maxWordLength` characters, or cannot be stored anyway. A
// character Windows-1250 has takes at most three bytes; below that the characters are counted as
// the bytes that do not continue a sequence, which `continuing` marks a bit each from bit 0 unless
// it is UnknownContinuingBits. Inline, as a short maximum asks it of nearly every line.
inline bool Utf8LongerThan(std::string_view word, std::int64_t maxWordLength,
                           std::uint64_t continuing = UnknownContinuingBits) {
  const auto bytes = static_cast<std::int64_t>(word.size());
  if (bytes <= maxWordLength) return false;
  if (bytes > 3 * maxWordLength) return true;
  const std::int64_t continuations =
      continuing == UnknownContinuingBits ? ContinuingBytes(word) : ContinuingBytes(continuing);
  return bytes - continuations > maxWordLength;
}

inline bool IsBlank(char byte) {
  return static_cast<unsigned char>(byte) <= 0x20;
}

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
  // False when it does not show so; WordOf then decides. `continuing` marks the bytes of a UTF-8
  // text that continue a sequence, as LineEndFinder does, and spares counting them. Inline, as
  // it is asked of nearly every line.
  static bool TooLongAtAGlance(std::string_view text, ListEncoding encoding,
                               std::int64_t maxWordLength,
                               std::uint64_t continuing = UnknownContinuingBits) {
    // A blank at either end would be trimmed.
    if (text.empty() || IsBlank(text.front())) return false;
    const std::string_view kept = text.substr(0, LineCharacterLimit);
    if (static_cast<std::int64_t>(kept.size()) <= maxWordLength || IsBlank(kept.back()))
      return false;
    if (encoding != ListEncoding::Utf8) return true;
    // A longer UTF-8 text is cut to its first characters, which needs a walk.
    return text.size() <= LineCharacterLimit && Utf8LongerThan(text, maxWordLength, continuing);
  }

 private:
  std::optional<std::string_view> Utf8WordOf(std::string_view text, std::int64_t maxWordLength);
  // The word, trimmed and short enough, in Windows-1250.
  std::optional<std::string_view> Iso8859_2WordOf(std::string_view word);

  std::array<char, LineCharacterLimit> decoded_{};
};

}  // namespace wirdel::dict
