// The Windows-1250 code page: the one place that knows which Unicode letter
// each byte is, and the upper-case form of each byte. Words stay single-byte
// text everywhere else; only the window converts, and only through here.
#pragma once

#include <optional>
#include <span>
#include <string>

char16_t Cp1250ToUnicode(unsigned char byte);

// The byte for a Unicode code point, or nothing when the code page lacks it.
std::optional<unsigned char> UnicodeToCp1250(char16_t codePoint);

unsigned char UpperCase1250(unsigned char byte);
void UpperCase1250InPlace(std::span<char> text);
void UpperCase1250InPlace(std::string& text);
