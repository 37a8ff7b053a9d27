#include "LineDecoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "CodePage1250.h"
#include "ContinuingBits.h"
#include "Reencode.h"

using namespace wirdel::dict;
using namespace wirdel::support;

namespace {

std::optional<std::string> WordOf(const std::string& text, ListEncoding encoding,
                                  std::int64_t maxWordLength = 300) {
  LineDecoder decoder;
  const std::optional<std::string_view> word = decoder.WordOf(text, encoding, maxWordLength);
  if (!word) return std::nullopt;
  return std::string(*word);
}

// The Windows-1250 byte of a character written in `encoding`, by glibc and the code page.
std::optional<std::string> Windows1250Of(const std::string& character, const char* encoding) {
  const std::optional<std::string> utf16 = Reencode(character, encoding, "UTF-16LE");
  if (!utf16 || utf16->size() != 2) return std::nullopt;
  const auto codePoint = static_cast<char16_t>(static_cast<unsigned char>((*utf16)[0]) |
                                               static_cast<unsigned char>((*utf16)[1]) << 8);
  const std::optional<unsigned char> byte = UnicodeToCp1250(codePoint);
  if (!byte) return std::nullopt;
  return std::string(1, static_cast<char>(*byte));
}

// Every letter of Windows-1250 comes back as its own byte from UTF-8, and every byte of
// ISO-8859-2 as the letter it is, or as nothing where Windows-1250 lacks it.
TEST(LineDecoder, DecodesEveryLetterAsIconvDoes) {
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const std::string letter(1, static_cast<char>(byte));
    if (const std::optional<std::string> utf8 = Reencode(letter, "WINDOWS-1250", "UTF-8")) {
      EXPECT_EQ(WordOf("a" + *utf8, ListEncoding::Utf8), "a" + letter) << byte;
    }
    const std::optional<std::string> iso = Windows1250Of(letter, "ISO-8859-2");
    EXPECT_EQ(WordOf("a" + letter, ListEncoding::Iso8859_2),
              iso ? std::optional("a" + *iso) : std::nullopt)
        << byte;
    EXPECT_EQ(WordOf("a" + letter, ListEncoding::Windows1250), "a" + letter) << byte;
  }
}

// Every character of two bytes in UTF-8 becomes the code page's byte for it, or leaves the line
// out when the code page has none.
TEST(LineDecoder, DecodesEveryTwoByteCharacterAsTheCodePageHasIt) {
  for (char16_t codePoint = 0x80; codePoint < 0x800; ++codePoint) {
    const std::string utf8 = {static_cast<char>(0xC0 | codePoint >> 6),
                              static_cast<char>(0x80 | (codePoint & 0x3F))};
    const std::optional<unsigned char> byte = UnicodeToCp1250(codePoint);
    EXPECT_EQ(WordOf("a" + utf8, ListEncoding::Utf8),
              byte ? std::optional("a" + std::string(1, static_cast<char>(*byte))) : std::nullopt)
        << static_cast<int>(codePoint);
  }
}

const std::string Zet = "\xC5\xBC";  // ż

struct DecodeCase {
  const char* name;
  std::string text;
  ListEncoding encoding;
  std::int64_t maxWordLength;
  std::optional<std::string> word;
};

std::string Times(const std::string& text, std::size_t count) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

const DecodeCase DecodeCases[] = {
    {"TrimsBlanks", " \t" + Zet + "\xC3\xB3\xC5\x82w \x01", ListEncoding::Utf8, 4, "\xBF\xF3\xB3w"},
    {"LengthInLetters", Zet + "\xC3\xB3\xC5\x82w", ListEncoding::Utf8, 3, std::nullopt},
    {"First256Letters", Times(Zet, 300), ListEncoding::Utf8, 300, std::string(256, '\xBF')},
    {"First256LettersBeforeTrimming", Times(" ", 255) + Zet + Zet, ListEncoding::Utf8, 300, "\xBF"},
    {"First256Bytes", Times("\xB6", 300), ListEncoding::Iso8859_2, 300, std::string(256, '\x9C')},
    {"BadByteBeyondTheLimit", Times(Zet, 256) + "\xFF", ListEncoding::Utf8, 300,
     std::string(256, '\xBF')},
    {"BadByteWithin", "a\xFF", ListEncoding::Utf8, 300, std::nullopt},
    {"CutAtTheEnd", "a\xC5", ListEncoding::Utf8, 300, std::nullopt},
    {"LetterWindows1250Lacks", "se\xC3\xB1or", ListEncoding::Utf8, 300, std::nullopt},
    {"ThreeByteLetter", "\xE2\x80\x9E", ListEncoding::Utf8, 300, "\x84"},
    {"LettersAfterLongAscii", "abcdefghij" + Zet + "k\xC3\xB3", ListEncoding::Utf8, 300,
     "abcdefghij\xBFk\xF3"},
    {"OverlongTwoBytes", "a\xC1\xBF", ListEncoding::Utf8, 300, std::nullopt},
    {"LeadBeforeAscii", "abcdefghij\xC5z", ListEncoding::Utf8, 300, std::nullopt},
    {"LeadBeforeLead", "\xC5" + Zet, ListEncoding::Utf8, 300, std::nullopt},
    {"LoneContinuation", "a\xBC", ListEncoding::Utf8, 300, std::nullopt},
};

class DecodingTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodingTest, GivesTheWord) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(WordOf(c.text, c.encoding, c.maxWordLength), c.word);
}

INSTANTIATE_TEST_SUITE_P(LineDecoder, DecodingTest, testing::ValuesIn(DecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The glance lets a line go only where WordOf would: around the limits of length (256 characters,
// three bytes a letter in UTF-8), with blanks at the ends, and with bytes UTF-8 does not allow.
TEST(LineDecoder, TooLongAtAGlanceOnlyWhereWordOfLetsTheLineGo) {
  std::mt19937 random(3);
  const std::string pieces[] = {"a", " ", "\t", Zet, "\xFF", "\xC5", "\xB6", "\xE2\x80\x9E"};
  std::vector<std::string> texts = {"",
                                    "abcdef",
                                    Times("x", 256),
                                    Times("x", 300),
                                    Times("x", 255) + " y",
                                    Times(Zet, 130),
                                    Times(Zet, 86)};
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const std::size_t length = i % 10 == 0 ? random() % 300 : random() % 20;
    for (std::size_t piece = 0; piece < length; ++piece) text += pieces[random() % 8];
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    for (const ListEncoding encoding :
         {ListEncoding::Windows1250, ListEncoding::Iso8859_2, ListEncoding::Utf8}) {
      for (const std::int64_t maxWordLength : {-1, 0, 1, 5, 6, 25, 85, 86, 255, 256, 300}) {
        const bool tooLong = LineDecoder::TooLongAtAGlance(text, encoding, maxWordLength);
        if (tooLong) {
          EXPECT_EQ(WordOf(text, encoding, maxWordLength), std::nullopt)
              << text << " " << static_cast<int>(encoding) << " " << maxWordLength;
        }
        // Marked continuing bytes tell what counting them would.
        if (text.size() < 64) {
          EXPECT_EQ(
              LineDecoder::TooLongAtAGlance(text, encoding, maxWordLength, ContinuingBitsOf(text)),
              tooLong)
              << text << " " << static_cast<int>(encoding) << " " << maxWordLength;
        }
      }
    }
  }
}

struct Utf8GlanceCase {
  const char* name;
  std::string text;
  std::int64_t maxWordLength;
  bool tooLong;
};

// Around the limit in letters, where UTF-8 bytes and letters differ; blanks and bad sequences
// leave the decision to WordOf.
const Utf8GlanceCase Utf8GlanceCases[] = {
    {"UnderTheLimit", Zet + "\xC3\xB3\xC5\x82w", 5, false},
    {"AtTheLimit", Zet + "\xC3\xB3\xC5\x82wi", 5, false},
    {"OverTheLimit", Zet + "\xC3\xB3\xC5\x82wie", 5, true},
    {"AllLettersTwoBytesAtTheLimit", Times(Zet, 5), 5, false},
    {"AllLettersTwoBytesOverTheLimit", Times(Zet, 6), 5, true},
    {"MoreThanThreeBytesALetter", Times(Zet, 8), 5, true},
    {"ThreeByteLettersAtTheLimit", Times("\xE2\x80\x9E", 5), 5, false},
    {"TrailingBlank", Zet + "\xC3\xB3\xC5\x82wie ", 5, false},
    {"LeadingBlank", "\t" + Zet + "\xC3\xB3\xC5\x82wie", 5, false},
    {"LeadCutAtTheEnd", "abcde\xC5", 5, true},
    {"LoneContinuations", "ab\xBC\xBC\xBC\xBC", 5, false},
    {"LongAtALongMaximum", Times(Zet, 26), 25, true},
    {"AtALongMaximum", Times(Zet, 25), 25, false},
};

class Utf8GlanceTest : public testing::TestWithParam<Utf8GlanceCase> {};

// Marked or counted, the continuing bytes give the same decision, and only where WordOf agrees.
TEST_P(Utf8GlanceTest, DecidesByLetters) {
  const Utf8GlanceCase& c = GetParam();
  EXPECT_EQ(LineDecoder::TooLongAtAGlance(c.text, ListEncoding::Utf8, c.maxWordLength), c.tooLong);
  EXPECT_EQ(LineDecoder::TooLongAtAGlance(c.text, ListEncoding::Utf8, c.maxWordLength,
                                          ContinuingBitsOf(c.text)),
            c.tooLong);
  if (c.tooLong) {
    EXPECT_EQ(WordOf(c.text, ListEncoding::Utf8, c.maxWordLength), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(LineDecoder, Utf8GlanceTest, testing::ValuesIn(Utf8GlanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What it is for: the lines of a real list that a short maximum leaves out.
TEST(LineDecoder, TooLongAtAGlanceSeesLongWords) {
  EXPECT_TRUE(LineDecoder::TooLongAtAGlance("abcdef", ListEncoding::Windows1250, 5));
  EXPECT_TRUE(LineDecoder::TooLongAtAGlance("\xB6" + Times("x", 300), ListEncoding::Iso8859_2, 5));
  EXPECT_TRUE(LineDecoder::TooLongAtAGlance(Times(Zet, 6), ListEncoding::Utf8, 5));
  EXPECT_FALSE(LineDecoder::TooLongAtAGlance(Times(Zet, 5), ListEncoding::Utf8, 5));
  EXPECT_FALSE(LineDecoder::TooLongAtAGlance("abcde", ListEncoding::Windows1250, 5));
}

}  // namespace
