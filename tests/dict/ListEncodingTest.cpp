#include "ListEncoding.h"

#include <gtest/gtest.h>

#include <string>

using namespace wirdel::dict;

namespace {

std::span<const unsigned char> BytesOf(const std::string& text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string Times(const std::string& text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

struct SampleCase {
  const char* name;
  std::string sample;
  ListEncoding encoding;
};

// "ż" is C5 BC and "ó" C3 B3; a lone B3 ("ł" in Windows-1250) is one invalid sequence. BC alone
// would make a sample ISO-8859-2, so the cases that must not be UTF-8 use "ó".
const SampleCase SampleCases[] = {
    {"OneValidLetter", "\xC5\xBC", ListEncoding::Utf8},
    {"TwentyValidToOneInvalid", Times("\xC5\xBC\n", 20) + "\xB3\n", ListEncoding::Utf8},
    {"NineteenValidToOneInvalid", Times("\xC3\xB3\n", 19) + "\xB3\n", ListEncoding::Windows1250},
    {"CutAtTheEndIsNeither", Times("\xC5\xBC\n", 20) + "\xB3\n\xE2\x80", ListEncoding::Utf8},
    {"CutAloneIsNotValid", "\xC5", ListEncoding::Windows1250},
    {"FourBytes", "\xF0\x9F\x98\x80", ListEncoding::Utf8},
    // Overlong forms, surrogates and code points beyond U+10FFFF are invalid.
    {"Overlong", "\xC0\xAF", ListEncoding::Windows1250},
    {"OverlongThreeBytes", "\xE0\x80\xAF", ListEncoding::Windows1250},
    {"Surrogate", "\xED\xA0\x80", ListEncoding::Windows1250},
    {"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", ListEncoding::Windows1250},
    // Each invalid byte counts: E0 80 80 is three invalid sequences, not one.
    {"MaximalPartsCountEach", Times("\xC3\xB3", 59) + "\xE0\x80\x80", ListEncoding::Windows1250},
    // "MÓŁ" in Windows-1250 holds D3 A3, valid UTF-8; "ŁĄKA" does not.
    {"Windows1250ThatLooksLikeUtf8", Times("M\xD3\xA3\n", 10) + "\xA3\xA5KA\n",
     ListEncoding::Windows1250},
    {"Iso8859_2Letters", "\xB1\xB6\xBC", ListEncoding::Iso8859_2},
    {"Iso8859_2OneLetter", "\xB6wit\n", ListEncoding::Iso8859_2},
    {"Windows1250LettersOverruleIso8859_2", "\xB1\x9C", ListEncoding::Windows1250},
    {"Windows1250",
     "\xBF\xF3\xB3w\n\x9F"
     "d\x9F"
     "b\xB3o\n",
     ListEncoding::Windows1250},
};

class EncodingOfSampleTest : public testing::TestWithParam<SampleCase> {};

TEST_P(EncodingOfSampleTest, Decides) {
  EXPECT_EQ(EncodingOfSample(BytesOf(GetParam().sample)), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(ListEncoding, EncodingOfSampleTest, testing::ValuesIn(SampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListEncoding, ReadsTheByteOrderMark) {
  EXPECT_EQ(ByteOrderMarkAt(BytesOf("\xEF\xBB\xBFkot")), ByteOrderMark::Utf8);
  EXPECT_EQ(ByteOrderMarkAt(BytesOf("\xFF\xFEk")), ByteOrderMark::Utf16);
  EXPECT_EQ(ByteOrderMarkAt(BytesOf("\xFE\xFF")), ByteOrderMark::Utf16);
  EXPECT_EQ(ByteOrderMarkAt(BytesOf("\xEF\xBB")), ByteOrderMark::None);
  EXPECT_EQ(ByteOrderMarkAt(BytesOf("")), ByteOrderMark::None);
  EXPECT_EQ(ByteOrderMarkAt(BytesOf("kot")), ByteOrderMark::None);
}

}  // namespace
