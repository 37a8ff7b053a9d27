// "Bez nazw własnych": which entries a load leaves out as proper names, in each encoding a list
// may have, and what its summary counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DictionaryLoader.h"
#include "Reencode.h"
#include "TempDir.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::support;

namespace {

struct ProperNameCase {
  const char* name;
  std::string list;  // UTF-8
  int maxWordLength;
  ProperNames rule;
  std::vector<std::string> stored;  // Windows-1250, sorted
};

const ProperNameCase ProperNameCases[] = {
    {"AllLowerCaseKeepsEverything",
     "kot\npies\n\u017c\u00f3\u0142w\n",
     5,
     ProperNames::LeftOut,
     {"KOT", "PIES", "\xAF\xD3\xA3W"}},
    {"MixedLeavesOutTheCapitalised",
     "kot\nKrak\u00f3w\npies\nBowie\n\u0142\u0105ka\n",
     25,
     ProperNames::LeftOut,
     {"KOT", "PIES", "\xA3\xA5KA"}},
    {"MixedKeptWhenAsked",
     "kot\nKrak\u00f3w\npies\nBowie\n\u0142\u0105ka\n",
     25,
     ProperNames::Kept,
     {"BOWIE", "KOT", "KRAK\xD3W", "PIES", "\xA3\xA5KA"}},
    // No lower-case majority: a word-game list in capitals is stored whole.
    {"AllCapitalsKeepsEverything",
     "KOT\n\nPIES\n\u017b\u00d3\u0141W\n",
     5,
     ProperNames::LeftOut,
     {"", "KOT", "PIES", "\xAF\xD3\xA3W"}},
    {"EqualCountsKeepEverything",
     "kot\nKrak\u00f3w\nBowie\npies\n",
     25,
     ProperNames::LeftOut,
     {"BOWIE", "KOT", "KRAK\xD3W", "PIES"}},
    // Polish capitals begin names as A to Z do; Polish small letters begin words.
    {"PolishCapitalsAreCapitals",
     "\u0141\u00f3d\u017a\n\u015al\u0105sk\n\u017bywiec\n\u017a\u0144\n\u017c\u00f3\u0142w\n"
     "\u015bnieg\n\u0142\u0105ka\n",
     25,
     ProperNames::LeftOut,
     {"\x8CNIEG", "\x8F\xD1", "\xA3\xA5KA", "\xAF\xD3\xA3W"}},
    // Neither a digit, a dash nor an empty line is lower case: one word against one name.
    {"EntriesWithoutALetterCountAsNeither",
     "kot\nKrak\u00f3w\n-ka\n12\n\n",
     25,
     ProperNames::LeftOut,
     {"", "-KA", "12", "KOT", "KRAK\xD3W"}},
    // The majority is counted among the words the length lets through.
    {"OnlyWordsWithinTheLengthCount",
     "Ala\nkot\nKrak\u00f3w\nwiewi\u00f3rka\nmysz\n",
     3,
     ProperNames::LeftOut,
     {"ALA", "KOT"}},
    {"OnlyWordsWithinTheLengthCountLonger",
     "Ala\nkot\nKrak\u00f3w\nwiewi\u00f3rka\nmysz\n",
     25,
     ProperNames::LeftOut,
     {"KOT", "MYSZ", "WIEWI\xD3RKA"}},
};

std::vector<std::string> Entries(const WordList& list) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < list.Count(); ++i) entries.emplace_back(list[i]);
  return entries;
}

class ProperNameLoading : public testing::TestWithParam<ProperNameCase> {};

TEST_P(ProperNameLoading, StoresWhatTheRuleKeepsInEveryEncoding) {
  const ProperNameCase& c = GetParam();
  const std::vector<std::pair<const char*, std::string>> encodings = {
      {"UTF-8", c.list},
      {"WINDOWS-1250", Reencode(c.list, "UTF-8", "WINDOWS-1250").value()},
      {"ISO-8859-2", Reencode(c.list, "UTF-8", "ISO-8859-2").value()}};
  TempDir dir;
  for (const auto& [encoding, bytes] : encodings) {
    SCOPED_TRACE(encoding);
    RecordingHost host;
    WordList words;
    const DictionaryLoadResult result =
        LoadDictionary(dir.Write("list.txt", bytes).string(), c.maxWordLength, host, words, c.rule);
    ASSERT_EQ(result.outcome, DictionaryLoadOutcome::Loaded);
    EXPECT_EQ(Entries(words), c.stored);
    for (const std::string& word : c.stored) EXPECT_TRUE(words.Contains(word)) << word;
    EXPECT_EQ(host.statuses.back(), "Wczytano " + std::to_string(result.lines) +
                                        " slow (z tego zapisano " +
                                        std::to_string(c.stored.size()) + ")");
  }
}

INSTANTIATE_TEST_SUITE_P(DictionaryLoader, ProperNameLoading, testing::ValuesIn(ProperNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Past the first progress report and across many capitalised words, so that the words set apart
// are many and the list they join is the smaller one.
TEST(DictionaryLoader, AMostlyCapitalisedListIsStoredWholeWhateverItsSize) {
  TempDir dir;
  const std::string list = RepeatedLines("Kot\n", 60000) + RepeatedLines("pies\n", 1000);
  RecordingHost host;
  WordList words;
  LoadDictionary(dir.Write("list.txt", list).string(), 5, host, words, ProperNames::LeftOut);
  EXPECT_EQ(words.Count(), 61000u);
  EXPECT_EQ(words[0], "KOT");
  EXPECT_EQ(words[60000], "PIES");
  EXPECT_EQ(host.statuses.back(), "Wczytano 61000 slow (z tego zapisano 61000)");
}

}  // namespace
