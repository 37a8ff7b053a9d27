#include "CodePage1250.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <string>

#include "Reencode.h"

using namespace wirdel::dict;
using wirdel::support::Reencode;

namespace {

// The system's converter is the independent authority on the code page.
std::u16string SystemToUtf16(const std::string& cp1250) {
  const std::optional<std::string> utf16 = Reencode(cp1250, "WINDOWS-1250", "UTF-16LE");
  if (!utf16) return u"<invalid>";
  std::u16string out(utf16->size() / 2, u'\0');
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(static_cast<unsigned char>((*utf16)[2 * i]) |
                                   static_cast<unsigned char>((*utf16)[2 * i + 1]) << 8);
  return out;
}

// A locale whose wide case mapping covers the letters of Windows-1250: glibc's C.UTF-8, or, in
// Windows' C library, which has no UTF-8 locale, the Polish one.
bool SetUnicodeCaseLocale() {
  for (const char* name : {"C.UTF-8", "Polish_Poland.1250"})
    if (std::setlocale(LC_CTYPE, name) != nullptr) return true;
  return false;
}

std::string SystemUpper(unsigned char byte) {
  // Upper-case through Unicode: cp1250 -> UTF-16 -> towupper -> cp1250.
  const std::u16string wide = SystemToUtf16(std::string(1, static_cast<char>(byte)));
  if (wide.size() != 1) return std::string(1, static_cast<char>(byte));
  const char16_t upper = static_cast<char16_t>(std::towupper(wide[0]));
  const auto back = UnicodeToCp1250(upper);
  return std::string(1, static_cast<char>(back ? *back : byte));
}

}  // namespace

TEST(CodePage1250, EveryDefinedByteMatchesTheSystemConverter) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::u16string expected = SystemToUtf16(std::string(1, static_cast<char>(byte)));
    if (expected == u"<invalid>") continue;  // undefined in the code page
    ASSERT_EQ(expected.size(), 1u) << byte;
    EXPECT_EQ(Cp1250ToUnicode(static_cast<unsigned char>(byte)), expected[0]) << byte;
    EXPECT_EQ(UnicodeToCp1250(expected[0]), static_cast<unsigned char>(byte)) << byte;
  }
}

TEST(CodePage1250, UpperCaseMatchesTheCLibrary) {
  ASSERT_TRUE(SetUnicodeCaseLocale());
  for (int byte = 0; byte < 256; ++byte) {
    const unsigned char b = static_cast<unsigned char>(byte);
    EXPECT_EQ(UpperCase1250(b), static_cast<unsigned char>(SystemUpper(b)[0])) << byte;
  }
  std::string word = "\xBF\xF3\xB3w";  // żółw
  CopyUpperCase1250(word, word.data());
  EXPECT_EQ(word, "\xAF\xD3\xA3W");  // ŻÓŁW
}

// Texts are upper-cased eight ASCII bytes at a time, copied or in place: every byte, at every place
// in a text long enough for that, next to ASCII letters and to bytes beyond ASCII, against the
// byte's own table.
TEST(CodePage1250, UpperCasesTextsAsEachOfTheirBytes) {
  for (const std::string& around : {std::string("azAZ`{@[09"), std::string("az\xB3\x9Fq")}) {
    for (int byte = 0; byte < 256; ++byte) {
      for (std::size_t place = 0; place < 20; place += 3) {
        std::string text;
        while (text.size() < 20) text += around;
        text.resize(20);
        text[place] = static_cast<char>(byte);
        std::string expected = text;
        for (char& c : expected)
          c = static_cast<char>(UpperCase1250(static_cast<unsigned char>(c)));
        std::string copy(text.size(), '\0');
        CopyUpperCase1250(text, copy.data());
        ASSERT_EQ(copy, expected) << byte << " at " << place;
        CopyUpperCase1250(text, text.data());
        ASSERT_EQ(text, expected) << byte << " at " << place;
      }
    }
  }
}

// A byte is a lower-case letter when it has an upper case in the code page, and upper case when
// it has a lower case there: Unicode's case mapping decides, through glibc.
TEST(CodePage1250, LetterCaseMatchesUnicodesCaseMapping) {
  ASSERT_TRUE(SetUnicodeCaseLocale());
  for (int byte = 0; byte < 256; ++byte) {
    const std::u16string wide = SystemToUtf16(std::string(1, static_cast<char>(byte)));
    LetterCase expected = LetterCase::NotALetter;
    if (wide.size() == 1) {
      const auto upper = static_cast<char16_t>(std::towupper(wide[0]));
      const auto lower = static_cast<char16_t>(std::towlower(wide[0]));
      if (upper != wide[0] && UnicodeToCp1250(upper)) expected = LetterCase::Lower;
      if (lower != wide[0] && UnicodeToCp1250(lower)) expected = LetterCase::Upper;
    }
    EXPECT_EQ(LetterCase1250(static_cast<unsigned char>(byte)), expected) << byte;
  }
}
