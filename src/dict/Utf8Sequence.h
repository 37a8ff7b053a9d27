// One UTF-8 sequence read as RFC 3629 defines it: no overlong forms, no surrogates, nothing
// beyond U+10FFFF. The encoding decision counts these and the line decoder decodes them, so
// both agree on what is valid. Inline, as the decoder reads one for every letter beyond ASCII.
#pragma once

#include <cstddef>
#include <span>

namespace wirdel::dict {

struct Utf8Sequence {
  enum class Kind {
    Valid,
    Invalid,
    Cut,  // a valid beginning that the bytes end inside
  };
  Kind kind;
  // The bytes it takes: all of a valid one, the longest valid beginning (at least one byte) of an
  // invalid one, all that is left of a cut one.
  std::size_t length;
  char32_t codePoint;  // of a valid one
};

// The sequence at the front of `bytes`, which begin with a byte of 0x80 or more.
inline Utf8Sequence ReadUtf8Sequence(std::span<const unsigned char> bytes) {
  const unsigned char lead = bytes[0];
  // The length a lead byte announces, and the range its second byte must be in; the range shuts
  // out overlong forms (E0, F0), surrogates (ED) and code points beyond U+10FFFF (F4).
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {Utf8Sequence::Kind::Invalid, 1, 0};
  }
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return {Utf8Sequence::Kind::Cut, at, 0};
    const unsigned char next = bytes[at];
    if (next < low || next > high) return {Utf8Sequence::Kind::Invalid, at, 0};
    codePoint = (codePoint << 6) | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {Utf8Sequence::Kind::Valid, length, codePoint};
}

}  // namespace wirdel::dict
