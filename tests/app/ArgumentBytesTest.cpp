// Arguments keep their bytes through the text the command-line parser reads: valid UTF-8 reads as
// its characters, anything else comes back byte for byte.
#include "ArgumentBytes.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace wirdel::app;

namespace {

struct ArgumentCase {
  const char* name;
  QByteArray bytes;
  QString text;  // what the parser sees
};

// Exactly these UTF-16 units, lone surrogates included.
QString Units(std::u16string_view units) {
  return QStringView(units.data(), static_cast<qsizetype>(units.size())).toString();
}

const ArgumentCase ArgumentCases[] = {
    {"Ascii", "slowa.txt", Units(u"slowa.txt")},
    {"PolishInUtf8", "s\xC5\x82ownik.txt", Units(u"s\x0142ownik.txt")},
    {"Windows1250Name", "s\xB3ownik.txt", Units(u"s\xDCB3ownik.txt")},
    // U+10080 is the surrogate pair D800 DC80: its second half is not the byte 0x80.
    {"CharacterAboveFFFF", "\xF0\x90\x82\x80", Units(u"\U00010080")},
    {"OverlongSlash", "\xC0\xAF", Units(u"\xDCC0\xDCAF")},
    {"EncodedSurrogate", "\xED\xA0\x80", Units(u"\xDCED\xDCA0\xDC80")},
    {"AboveTheLastCharacter", "\xF4\x90\x80\x80", Units(u"\xDCF4\xDC90\xDC80\xDC80")},
    {"CutShortAtTheEnd", "ko\xC5", Units(u"ko\xDCC5")},
    {"LeadFollowedByAscii", "\xC5o\xC5\x82", Units(u"\xDCC5o\x0142")},
    {"Empty", "", QString()},
};

class ArgumentRoundTrip : public testing::TestWithParam<ArgumentCase> {};

TEST_P(ArgumentRoundTrip, ReadsValidUtf8AsTextAndGivesBackTheBytes) {
  const ArgumentCase& c = GetParam();
  const QString text = ArgumentText(c.bytes);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(ArgumentBytes(text), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(ArgumentBytes, ArgumentRoundTrip, testing::ValuesIn(ArgumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArgumentBytes, EveryArgumentOfTheProgramKeepsItsBytes) {
  const char* argv[] = {"wirdel", "--dictionary", "s\xB3ownik.txt"};
  const QStringList arguments = ArgumentsOf(3, argv);
  ASSERT_EQ(arguments.size(), 3);
  EXPECT_EQ(arguments[1], "--dictionary");
  EXPECT_EQ(ArgumentBytes(arguments[2]), QByteArray("s\xB3ownik.txt"));
}

}  // namespace
