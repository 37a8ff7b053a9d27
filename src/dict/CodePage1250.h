// The Windows-1250 code page: the one place that knows which Unicode letter
// each byte is, and the upper-case form of each byte. Words stay single-byte
// text everywhere else; only the window converts, and only through here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wirdel::dict {

char16_t Cp1250ToUnicode(unsigned char byte);

// The byte for a Unicode code point, or nothing when the code page lacks it.
std::optional<unsigned char> UnicodeToCp1250(char16_t codePoint);

// The upper-case form of every byte, behind UpperCase1250, which is inline because the word
// list's binary searches and sort call it for every letter they compare.
extern const std::array<unsigned char, 256> UpperCase1250Table;

inline unsigned char UpperCase1250(unsigned char byte) {
  return UpperCase1250Table[byte];
}
enum class LetterCase : unsigned char { NotALetter, Lower, Upper };

// Whether a byte is a lower- or an upper-case letter; a letter with no other case (the sharp s)
// counts as neither. Inline, as the loader asks it of every word it stores.
extern const std::array<LetterCase, 256> LetterCase1250Table;

inline LetterCase LetterCase1250(unsigned char byte) {
  return LetterCase1250Table[byte];
}

// Writes the upper-case form of `text` at `to`, which has room for it and may be `text` itself.
void CopyUpperCase1250(std::string_view text, char* to);

}  // namespace wirdel::dict
