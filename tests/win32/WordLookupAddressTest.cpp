/*
 * Checks how a dictionary address is built from a pattern and a word: the word is put in lower
 * case, percent-encoded as UTF-8 and set in place of %1. Patterns that do not give an http or
 * https address with a host must yield no address at all.
 */
#include "WordLookupAddress.h"

#include <gtest/gtest.h>

using wirdel::win32::WordLookupAddress;

namespace {

struct LookupCase {
  const wchar_t* pattern;
  const char* word;        // Windows-1250
  const wchar_t* address;  // nullptr: nothing is opened
};

// In the second row the bytes AF D3 A3 are read as Windows-1250 and lowered to żół, whose UTF-8
// form takes two bytes a letter: C5 BC, C3 B3, C5 82. The scheme must stand in the pattern itself,
// though the host may come from the word, and a pattern without %1 gives nothing.
const LookupCase LookupCases[] = {
    {L"https://sjp.pl/%1", "KOT", L"https://sjp.pl/kot"},
    {L"https://sjp.pl/%1", "\xAF\xD3\xA3W", L"https://sjp.pl/%C5%BC%C3%B3%C5%82w"},  // ŻÓŁW
    {L"https://pl.wiktionary.org/wiki/%1?action=view", "KOT",
     L"https://pl.wiktionary.org/wiki/kot?action=view"},
    {L"HTTP://example.pl/%1/%1", "A B", L"HTTP://example.pl/a%20b/a%20b"},
    {L"http://example.pl:8080/?q=%1", "&X", L"http://example.pl:8080/?q=%26x"},
    // A word never makes the address something else: its "/", "?" and "#" are encoded.
    {L"https://sjp.pl/%1", "../#?", L"https://sjp.pl/..%2F%23%3F"},
    {L"%1", "https://evil.example", nullptr},
    {L"file:///C:/Windows/%1", "KOT", nullptr},
    {L"C:\\Windows\\System32\\calc.exe %1", "KOT", nullptr},
    {L"javascript:alert(%1)", "KOT", nullptr},
    {L"https:///%1", "KOT", nullptr},
    {L"https://%1", "KOT", L"https://kot"},
    {L"https://:80/%1", "KOT", nullptr},
    {L"https://user@evil.example/%1", "KOT", nullptr},
    {L"https://sjp.pl/%1\r\ncalc", "KOT", nullptr},
    {L"", "KOT", nullptr},
    {L"https://sjp.pl/", "KOT", nullptr},
    {L"https://sjp.pl/%2", "KOT", nullptr},
    {L"mailto:a@example.pl?subject=%1", "KOT", nullptr},
    {L"smb://example.pl/%1", "KOT", nullptr},
    {L"ssh://example.pl/%1", "KOT", nullptr},
    {L"data:text/html,%1", "KOT", nullptr},
    {L"--help%1", "KOT", nullptr},
    {L"-e%1", "KOT", nullptr},
};

}  // namespace

TEST(WordLookupAddressTest, EncodesTheWordAndOpensOnlyWebAddressesWithAHost) {
  for (const LookupCase& c : LookupCases) {
    SCOPED_TRACE(testing::Message() << c.word);
    const auto address = WordLookupAddress(c.pattern, c.word);
    if (c.address == nullptr) {
      EXPECT_FALSE(address.has_value());
    } else {
      // Stops before the dereference below, which an empty optional does not allow.
      ASSERT_TRUE(address.has_value());
      EXPECT_EQ(*address, c.address);
    }
  }
}
