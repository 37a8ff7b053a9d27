// The lookup's address: the word percent-encoded into the pattern, and only an absolute http or
// https address with a host ever given to the desktop's opener. The pattern is the player's
// settings file, so anything may be in it.
#include "WordLookupUrl.h"

#include <gtest/gtest.h>

#include <sstream>

using wirdel::ui::WordLookupUrl;
using wirdel::ui::WordLookupUrlOrDefault;

namespace {

struct LookupCase {
  const char* pattern;
  const char* word;
  const char* address;  // fully encoded; nullptr: the pattern is refused
};

const LookupCase LookupCases[] = {
    {"https://sjp.pl/%1", "ŻÓŁW", "https://sjp.pl/%C5%BC%C3%B3%C5%82w"},
    {"https://pl.wiktionary.org/wiki/%1?action=view", "KOT",
     "https://pl.wiktionary.org/wiki/kot?action=view"},
    {"HTTP://example.pl:8080/?q=%1&r=%1", "A&B", "http://example.pl:8080/?q=a%26b&r=a%26b"},
    {"https://%1", "KOT", "https://kot"},
    // A word never makes the address something else: its "/", "?", "#" and ":" are encoded.
    {"https://sjp.pl/%1", "../#?:", "https://sjp.pl/..%2F%23%3F%3A"},
    {"%1", "https://evil.example", nullptr},
    {"https://sjp.pl/", "KOT", nullptr},
    {"https://sjp.pl/%2", "KOT", nullptr},
    {"", "KOT", nullptr},
    {"file:///etc/passwd?%1", "KOT", nullptr},
    {"javascript:alert(%1)", "KOT", nullptr},
    {"data:text/html,%1", "KOT", nullptr},
    {"mailto:a@example.pl?subject=%1", "KOT", nullptr},
    {"smb://example.pl/%1", "KOT", nullptr},
    {"ssh://example.pl/%1", "KOT", nullptr},
    {"/usr/bin/xterm %1", "KOT", nullptr},
    {"--help%1", "KOT", nullptr},
    {"-e%1", "KOT", nullptr},
    {"sjp.pl/%1", "KOT", nullptr},
    {"https:///%1", "KOT", nullptr},
    {"https:%1", "KOT", nullptr},
};

}  // namespace

TEST(WordLookupUrlTest, EncodesTheWordAndGivesOnlyWebAddressesWithAHost) {
  for (const LookupCase& c : LookupCases) {
    SCOPED_TRACE(c.pattern);
    const auto url = WordLookupUrl(QString::fromUtf8(c.pattern), QString::fromUtf8(c.word));
    if (c.address == nullptr) {
      EXPECT_FALSE(url.has_value()) << url->toEncoded().toStdString();
    } else {
      ASSERT_TRUE(url.has_value());
      EXPECT_EQ(url->toEncoded().toStdString(), c.address);
    }
  }
}

TEST(WordLookupUrlTest, ARefusedPatternGivesTheDefaultOnceWithAWarning) {
  std::ostringstream warnings;
  EXPECT_EQ(
      WordLookupUrlOrDefault(QStringLiteral("https://sjp.pl/%1"), QStringLiteral("KOT"), warnings),
      QUrl(QStringLiteral("https://sjp.pl/kot")));
  EXPECT_EQ(warnings.str(), "");
  EXPECT_EQ(WordLookupUrlOrDefault(QStringLiteral("file:///%1"), QStringLiteral("KOT"), warnings),
            QUrl(QStringLiteral("https://sjp.pl/kot")));
  EXPECT_EQ(warnings.str(),
            "wirdel: lookup/url \"file:///%1\" is no http or https address with %1 for the word; "
            "https://sjp.pl/%1 is used instead\n");
}
