#include "DictionaryLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailingReads.h"
#include "TempDir.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::testing;

namespace {

const std::string SortingStatus = "Trwa sortowanie s\xB3ownika";

std::vector<std::string> Entries(const WordList& list) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < list.Count(); ++i) entries.emplace_back(list[i]);
  return entries;
}

struct LoadCase {
  const char* name;
  std::string bytes;
  int maxWordLength;
  std::vector<std::string> stored;
  std::int64_t lines;
};

// Blanks are the bytes 0x00-0x20; żółw is in Windows-1250 bytes, the last line has no line end.
const std::string Animals = "kot\r\n\t  Pies \x01 \r\n\xBF\xF3\xB3w";

const LoadCase LoadCases[] = {
    {"TrimsAndUpperCases", Animals, 5, {"KOT", "PIES", "\xAF\xD3\xA3W"}, 3},
    {"StoresOnlyWordsWithinTheLength", Animals, 3, {"KOT"}, 3},
    {"EmptyLineGivesAnEmptyEntry", "kot\n\npies\n", 5, {"", "KOT", "PIES"}, 3},
    {"NegativeLengthStoresNothing", "kot\n\npies\n", -1, {}, 3},
    {"OnlyTheFirst256BytesAreText", std::string(300, 'a') + "\n", 300, {std::string(256, 'A')}, 1},
    {"EmptyFile", "", 5, {}, 0},
};

class DictionaryLoading : public testing::TestWithParam<LoadCase> {};

TEST_P(DictionaryLoading, StoresTheWordsAndReports) {
  const LoadCase& c = GetParam();
  TempDir dir;
  RecordingHost host;
  WordList words;
  const DictionaryLoadResult result =
      LoadDictionary(dir.Write("slowa-win.txt", c.bytes).string(), c.maxWordLength, host, words);
  EXPECT_EQ(result.outcome, DictionaryLoadOutcome::Loaded);
  EXPECT_EQ(result.lines, c.lines);
  EXPECT_EQ(Entries(words), c.stored);
  const std::string summary = "Wczytano " + std::to_string(c.lines) + " slow (z tego zapisano " +
                              std::to_string(c.stored.size()) + ")";
  EXPECT_EQ(host.events, (std::vector<std::string>{SortingStatus, RecordingHost::Pump, summary}));
}

INSTANTIATE_TEST_SUITE_P(DictionaryLoader, DictionaryLoading, testing::ValuesIn(LoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryLoader, MissingFileEmptiesTheListAndWritesNoStatus) {
  TempDir dir;
  RecordingHost host;
  WordList words;
  words.Add("KOT");
  const DictionaryLoadResult result =
      LoadDictionary((dir.Path() / "slowa-win.txt").string(), 5, host, words);
  EXPECT_EQ(result.outcome, DictionaryLoadOutcome::CannotOpen);
  EXPECT_EQ(words.Count(), 0u);
  EXPECT_TRUE(host.events.empty());
}

// 100000 lines of three bytes: 40% of the bytes after 40000 lines, 80% after 80000.
TEST(DictionaryLoader, ReportsProgressEvery40000Lines) {
  TempDir dir;
  RecordingHost host;
  WordList words;
  const DictionaryLoadResult result = LoadDictionary(
      dir.Write("slowa-win.txt", RepeatedLines("ab\n", 100000)).string(), 5, host, words);
  EXPECT_EQ(result.outcome, DictionaryLoadOutcome::Loaded);
  EXPECT_EQ(host.events,
            (std::vector<std::string>{"Czytam plik s\xB3ownika: 40%", RecordingHost::Pump,
                                      "Czytam plik s\xB3ownika: 80%", RecordingHost::Pump,
                                      SortingStatus, RecordingHost::Pump,
                                      "Wczytano 100000 slow (z tego zapisano 100000)"}));
}

TEST(DictionaryLoader, StopsWhenAskedAtAPump) {
  TempDir dir;
  const std::string path = dir.Write("slowa-win.txt", RepeatedLines("ab\n", 100000)).string();
  for (const int stopAtPump : {1, 3}) {
    RecordingHost host;
    host.stopAtPump = stopAtPump;
    WordList words;
    const DictionaryLoadResult result = LoadDictionary(path, 5, host, words);
    EXPECT_EQ(result.outcome, DictionaryLoadOutcome::Stopped);
    EXPECT_EQ(words.Count(), 0u);
    EXPECT_EQ(host.events.back(), RecordingHost::Pump);
    EXPECT_EQ(host.pumps, stopAtPump);
  }
}

TEST(DictionaryLoader, TakesTheMaximumLengthAsItIsAtEachLine) {
  TempDir dir;
  RecordingHost host;
  int maxWordLength = 5;
  host.onPump = [&](int) { maxWordLength = 1; };
  WordList words;
  LoadDictionary(dir.Write("slowa-win.txt", RepeatedLines("ab\n", 50000)).string(), maxWordLength,
                 host, words);
  EXPECT_EQ(words.Count(), 40000u);
}

TEST(DictionaryLoader, AFailedReadLeavesTheListEmpty) {
  TempDir dir;
  const std::string path = dir.Write("slowa-win.txt", RepeatedLines("ab\n", 100000)).string();
  RecordingHost host;
  const int handle = NextFreeDescriptor();
  host.onPump = [&](int) { ASSERT_TRUE(MakeReadsFail(handle, dir.Path())); };
  WordList words;
  const DictionaryLoadResult result = LoadDictionary(path, 5, host, words);
  EXPECT_EQ(result.outcome, DictionaryLoadOutcome::ReadFailed);
  EXPECT_EQ(words.Count(), 0u);
  EXPECT_EQ(host.events.back(), RecordingHost::Pump);
}

}  // namespace
