/*
 * Converts text between Windows-1250 and UTF-8 character by character through Unicode code points;
 * the way back drops all it has converted at the first character that fails.
 */
#include "Utf8Text.h"

#include <span>

#include "CodePage1250.h"
#include "Utf8Sequence.h"

namespace wirdel::dict {

namespace {

// Windows-1250 has nothing beyond U+FFFF, so two or three bytes are enough.
void AppendUtf8(char16_t codePoint, std::string& to) {
  if (codePoint < 0x80) {
    to += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    // U+0105 becomes C4 85: 0x105 >> 6 is 4, and the low six bits are 5.
    to += static_cast<char>(0xC0 | (codePoint >> 6));
    to += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    to += static_cast<char>(0xE0 | (codePoint >> 12));
    to += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    to += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view text) {
  std::string utf8;
  // Exact for ASCII alone; other letters take two or three bytes, so the string may still grow.
  utf8.reserve(text.size());
  for (const char byte : text) AppendUtf8(Cp1250ToUnicode(static_cast<unsigned char>(byte)), utf8);
  return utf8;
}

std::optional<std::string> Utf8ToCp1250(std::string_view text) {
  const auto bytes = std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  std::string cp1250;
  for (std::size_t at = 0; at < bytes.size();) {
    // ReadUtf8Sequence needs a first byte of 0x80 or more, so ASCII is handled before it.
    if (bytes[at] < 0x80) {
      cp1250 += static_cast<char>(bytes[at++]);
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8Sequence(bytes.subspan(at));
    // The range is checked before the cast to 16 bits, which would turn U+10041 into 0x0041, the
    // letter A.
    if (sequence.kind != Utf8Sequence::Kind::Valid || sequence.codePoint > 0xFFFF)
      return std::nullopt;
    const std::optional<unsigned char> byte =
        UnicodeToCp1250(static_cast<char16_t>(sequence.codePoint));
    if (!byte) return std::nullopt;
    cp1250 += static_cast<char>(*byte);
    at += sequence.length;
  }
  return cp1250;
}

}  // namespace wirdel::dict
