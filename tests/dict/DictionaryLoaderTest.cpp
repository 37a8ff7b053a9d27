#include "DictionaryLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FailingReads.h"
#include "Reencode.h"
#include "TempDir.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::support;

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
  words.AddUpperCase("KOT");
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

// Once a letter beyond ASCII has decided the encoding, lines too long to store are counted in
// runs: the reports, a stop and a new length still come at the same lines. One line of two bytes,
// then lines of nine.
TEST(DictionaryLoader, LongLinesCountedInRunsReportAndStopAtTheSameLines) {
  TempDir dir;
  const std::string path =
      dir.Write("slowa-win.txt", "\xB3\n" + RepeatedLines("abcdefgh\n", 99999)).string();
  RecordingHost reporting;
  WordList words;
  EXPECT_EQ(LoadDictionary(path, 5, reporting, words).outcome, DictionaryLoadOutcome::Loaded);
  EXPECT_EQ(
      reporting.events,
      (std::vector<std::string>{"Czytam plik s\xB3ownika: 39%", RecordingHost::Pump,
                                "Czytam plik s\xB3ownika: 79%", RecordingHost::Pump, SortingStatus,
                                RecordingHost::Pump, "Wczytano 100000 slow (z tego zapisano 1)"}));

  RecordingHost stopping;
  stopping.stopAtPump = 2;
  const DictionaryLoadResult stopped = LoadDictionary(path, 5, stopping, words);
  EXPECT_EQ(stopped.outcome, DictionaryLoadOutcome::Stopped);
  EXPECT_EQ(stopped.lines, 80000);
  EXPECT_EQ(stopping.pumps, 2);

  RecordingHost lengthening;
  int maxWordLength = 5;
  lengthening.onPump = [&](int) { maxWordLength = 8; };
  LoadDictionary(path, maxWordLength, lengthening, words);
  EXPECT_EQ(words.Count(), 1u + 60000u);
}

TEST(DictionaryLoader, AFailedReadLeavesTheListEmpty) {
  TempDir dir;
  const std::string path = dir.Write("slowa-win.txt", RepeatedLines("ab\n", 100000)).string();
  RecordingHost host;
  const SystemHandle handle = NextFreeHandle();
  host.onPump = [&](int) { ASSERT_TRUE(MakeReadsFail(handle, dir.Path())); };
  WordList words;
  const DictionaryLoadResult result = LoadDictionary(path, 5, host, words);
  EXPECT_EQ(result.outcome, DictionaryLoadOutcome::ReadFailed);
  EXPECT_EQ(words.Count(), 0u);
  EXPECT_EQ(host.events.back(), RecordingHost::Pump);
}

// A list written in an encoding, as its file holds it.
struct EncodedList {
  const char* encoding;  // an iconv name, or "UTF-8 with BOM"
  std::string bytes;
};

const std::string Utf8Mark = "\xEF\xBB\xBF";

struct EncodingCase {
  const char* name;
  std::string list;  // UTF-8
  // Nothing in an upper-case list tells ISO-8859-2 from Windows-1250: its Ą, Ś, Ź are bytes that
  // Polish words in Windows-1250 do not hold either.
  bool alsoIso8859_2;
  // Written as it is into the UTF-8 copies only: a line of bad UTF-8, read but not stored.
  std::string strayUtf8Line = "";
};

const std::string LowerCaseList =
    "kot\n\u017c\u00f3\u0142w\n\u017ad\u017ab\u0142o\ng\u0119\u015b\n"
    "ja\u017a\u0144\n\u0107ma\n\u0142\u0105ka\n\u015bnieg\nza\u017c\u00f3\u0142\u0107\n"
    "pi\u0119\u015b\u0107\nm\u0105\u017c\n";
const std::string UpperCaseList =
    "KOT\n\u017b\u00d3\u0141W\n\u0179D\u0179B\u0141O\nG\u0118\u015a\n"
    "JA\u0179\u0143\n\u0106MA\n\u0141\u0104KA\n\u015aNIEG\nZA\u017b\u00d3\u0141\u0106\n";

const EncodingCase EncodingCases[] = {
    {"LowerCase", LowerCaseList, true},
    {"UpperCase", UpperCaseList, false},
    // Past the first 64 KiB the reader fetches, with CR LF line ends.
    {"FirstNonAsciiLineLate", RepeatedLines("kot\r\n", 20000) + LowerCaseList, true},
    {"OneStrayBadLine", LowerCaseList, true,
     "\xBF"
     "aba\n"},
};

std::vector<EncodedList> Encodings(const EncodingCase& c) {
  const std::string utf8 = c.list + c.strayUtf8Line;
  std::vector<EncodedList> lists = {{"UTF-8", utf8}, {"UTF-8 with BOM", Utf8Mark + utf8}};
  if (c.alsoIso8859_2)
    lists.push_back({"ISO-8859-2", Reencode(c.list, "UTF-8", "ISO-8859-2").value()});
  return lists;
}

class EncodedListLoading : public testing::TestWithParam<EncodingCase> {};

// Every copy loads as the Windows-1250 one does, at lengths where words of Polish letters are
// kept or dropped by their letters, not their bytes.
TEST_P(EncodedListLoading, GivesTheSameWordsAsWindows1250) {
  const EncodingCase& c = GetParam();
  TempDir dir;
  const std::string windows1250 =
      dir.Write("cp1250.txt", Reencode(c.list, "UTF-8", "WINDOWS-1250").value()).string();
  const std::int64_t strayLines = c.strayUtf8Line.empty() ? 0 : 1;
  for (const int maxWordLength : {3, 4, 5, 25}) {
    RecordingHost host;
    WordList expected;
    const DictionaryLoadResult reference =
        LoadDictionary(windows1250, maxWordLength, host, expected);
    for (const EncodedList& list : Encodings(c)) {
      SCOPED_TRACE(std::string(list.encoding) + " at " + std::to_string(maxWordLength));
      const bool utf8 = std::string(list.encoding).starts_with("UTF-8");
      WordList words;
      const DictionaryLoadResult result =
          LoadDictionary(dir.Write("list.txt", list.bytes).string(), maxWordLength, host, words);
      EXPECT_EQ(result.outcome, DictionaryLoadOutcome::Loaded);
      EXPECT_EQ(result.lines, reference.lines + (utf8 ? strayLines : 0));
      EXPECT_EQ(Entries(words), Entries(expected));
      for (const std::string& word : Entries(expected)) EXPECT_TRUE(words.Contains(word)) << word;
      EXPECT_EQ(host.statuses.back(), "Wczytano " + std::to_string(result.lines) +
                                          " slow (z tego zapisano " +
                                          std::to_string(expected.Count()) + ")");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DictionaryLoader, EncodedListLoading, testing::ValuesIn(EncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Four letters, seven bytes in UTF-8: the length counts letters.
TEST(DictionaryLoader, KeepsTheWordsWithinTheLengthInLetters) {
  TempDir dir;
  RecordingHost host;
  WordList words;
  LoadDictionary(dir.Write("list.txt", LowerCaseList).string(), 4, host, words);
  EXPECT_EQ(Entries(words), (std::vector<std::string>{"G\xCA\x8C", "JA\x8F\xD1", "KOT", "M\xA5\xAF",
                                                      "\xA3\xA5KA", "\xAF\xD3\xA3W", "\xC6MA"}));
}

TEST(DictionaryLoader, RefusesUtf16AsAFileItCannotOpen) {
  TempDir dir;
  for (const std::string mark : {"\xFF\xFE", "\xFE\xFF"}) {
    RecordingHost host;
    WordList words;
    words.AddUpperCase("KOT");
    const std::string text = mark + std::string("k\0o\0t\0\n\0", 8);
    const DictionaryLoadResult result =
        LoadDictionary(dir.Write("list.txt", text).string(), 5, host, words);
    EXPECT_EQ(result.outcome, DictionaryLoadOutcome::CannotOpen);
    EXPECT_EQ(words.Count(), 0u);
    EXPECT_TRUE(host.events.empty());
  }
}

// Lines of bad UTF-8, and of a letter Windows-1250 lacks (ñ), count as read and are not stored;
// beyond its first 256 letters a line is not looked at.
TEST(DictionaryLoader, ReadsButDoesNotStoreLinesItCannotDecode) {
  TempDir dir;
  const std::string longLine = RepeatedLines("\u017c", 256) + "\xFF";
  const std::string list =
      "\u017c\u00f3\u0142w\nb\xB3\xB9"
      "d\nse\u00f1or\n\u017c\xC5\n" +
      longLine + "\n\u017c\xED\xA0\x80\nkot\n";
  RecordingHost host;
  WordList words;
  const DictionaryLoadResult result =
      LoadDictionary(dir.Write("list.txt", list).string(), 300, host, words);
  EXPECT_EQ(result.lines, 7);
  EXPECT_EQ(Entries(words),
            (std::vector<std::string>{"KOT", std::string(256, '\xAF'), "\xAF\xD3\xA3W"}));
}

// Lines around the limit in letters, at every offset from the start of the file, so that runs of
// long lines see each letter cut by the end of a 64-byte block somewhere; bad lines read but not
// stored among them. The UTF-8 copy keeps what the Windows-1250 one keeps.
TEST(DictionaryLoader, CountsUtf8LettersOfLongLinesWhereverTheyLie) {
  const std::string words =
      "\u017c\u00f3\u0142wie\n\u017c\u00f3\u0142w\nza\u017c\u00f3\u0142\u0107 \n"
      "\u0105\u0119\u015b\u0107\u017a\n\u0105\u0119\u015b\u0107\u017a\u017c\n"
      "\t\u015bnieg\nkotek\u201e\nabcdefghijklmnopqrstuvwxyz\n";
  // Few enough among the good letters for the list to stay UTF-8.
  const std::string badLines =
      "\u017c\xC5\n\xBF"
      "aba\n";
  std::string utf8, windows1250;
  for (int offset = 0; offset < 64; ++offset) {
    const std::string pad = std::string(static_cast<std::size_t>(offset), 'k') + "\n";
    utf8 += pad + words + (offset % 4 == 0 ? badLines : "");
    windows1250 += pad + Reencode(words, "UTF-8", "WINDOWS-1250").value();
  }
  TempDir dir;
  for (const int maxWordLength : {3, 4, 5, 6, 7, 25}) {
    SCOPED_TRACE(maxWordLength);
    RecordingHost host;
    WordList expected, words;
    const DictionaryLoadResult reference = LoadDictionary(
        dir.Write("cp1250.txt", windows1250).string(), maxWordLength, host, expected);
    const DictionaryLoadResult result =
        LoadDictionary(dir.Write("utf8.txt", utf8).string(), maxWordLength, host, words);
    EXPECT_EQ(result.lines, reference.lines + 2 * 16);
    EXPECT_EQ(Entries(words), Entries(expected));
  }
}

// D3 A3, "ÓŁ" in Windows-1250, is also valid UTF-8; with a few lone high bytes about, the list
// is still Windows-1250.
TEST(DictionaryLoader, KeepsWindows1250WhoseLettersHappenToBeUtf8) {
  TempDir dir;
  const std::string list = RepeatedLines("M\xD3\xA3\n", 10) + "\xA3\xA5KA\n";
  RecordingHost host;
  WordList words;
  LoadDictionary(dir.Write("list.txt", list).string(), 5, host, words);
  EXPECT_EQ(words.Count(), 11u);
  EXPECT_TRUE(words.Contains("M\xD3\xA3"));
  EXPECT_TRUE(words.Contains("\xA3\xA5KA"));
}

// The sample is 65,536 bytes from the first byte beyond ASCII. Twenty good letters against one
// bad byte make it UTF-8, which a "ż" cut in two by the sample's end must not change.
TEST(DictionaryLoader, ALetterCutByTheSamplesEndChangesNothing) {
  TempDir dir;
  std::string list = "kot\n" + RepeatedLines("\u017c\n", 20) + "\xB3\n";
  const std::size_t sampleEnd = 4 + 65536;
  list += RepeatedLines("a\n", static_cast<int>((sampleEnd - 1 - list.size()) / 2));
  if (list.size() < sampleEnd - 1) list += "\n";
  list += "\u017c\n";
  ASSERT_EQ(list.substr(sampleEnd - 1, 2), "\u017c");
  RecordingHost host;
  WordList words;
  const DictionaryLoadResult result =
      LoadDictionary(dir.Write("list.txt", list).string(), 5, host, words);
  EXPECT_TRUE(words.Contains("\xAF"));
  EXPECT_EQ(static_cast<std::int64_t>(words.Count()), result.lines - 1);
}

}  // namespace
