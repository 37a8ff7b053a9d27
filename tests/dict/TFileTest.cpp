#include "TFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ContinuingBits.h"
#include "DictionaryLoader.h"
#include "FailingReads.h"
#include "SystemFixtures.h"
#include "TempDir.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::support;

namespace {

struct Line {
  std::string text;
  std::int64_t consumed;
  bool hasLineEnd;
};

struct LineCase {
  const char* name;
  std::string bytes;
  std::size_t max;
  std::vector<Line> lines;
};

const std::string LongLine(300, 'x');

const LineCase LineCases[] = {
    {"CrLfThenEmptyLineThenLastWithoutEnd",
     std::string("AB\r\n\r\nC"),
     256,
     {{"AB", 4, true}, {"", 2, true}, {"C", 1, false}}},
    {"LfCrIsOneLineEnd", std::string("AB\n\rC"), 256, {{"AB", 4, true}, {"C", 1, false}}},
    {"CrCrAndLfLfEndALineAndAnEmptyOne",
     std::string("A\r\rB\n\nC\n"),
     256,
     {{"A", 2, true}, {"", 1, true}, {"B", 2, true}, {"", 1, true}, {"C", 2, true}}},
    {"CrLfNulIsOneLineEnd",
     std::string("A\r\n\0B\0\0", 7),
     256,
     {{"A", 4, true}, {"B", 2, true}, {"", 1, true}}},
    {"LongLineStoresMaxBytesAndCountsAll", LongLine + "\r\n", 256, {{LongLine, 302, true}}},
    {"LongLastLineWithoutEnd", LongLine, 256, {{LongLine, 300, false}}},
    {"MaxZeroStoresOnlyTheNul",
     std::string("kot\npies"),
     0,
     {{"kot", 4, true}, {"pies", 4, false}}},
    {"EmptyFile", std::string(), 256, {}},
};

class LineSplitting : public testing::TestWithParam<LineCase> {};

// Each line's stored text, its NUL exactly when it has a line end, and nothing written past it.
TEST_P(LineSplitting, GivesEachLineItsTextAndCount) {
  const LineCase& c = GetParam();
  TempDir dir;
  TFile file;
  ASSERT_TRUE(file.Open(dir.Write("lines.txt", c.bytes).string(), "r", false));
  EXPECT_EQ(file.GetSize(), static_cast<std::int64_t>(c.bytes.size()));
  for (const Line& line : c.lines) {
    std::string buffer(c.max + 2, '#');
    ASSERT_EQ(file.ReadLine(buffer.data(), c.max), line.consumed) << line.text;
    const std::size_t stored = std::min(line.text.size(), c.max);
    EXPECT_EQ(buffer.substr(0, stored), line.text.substr(0, stored));
    EXPECT_EQ(buffer[stored], line.hasLineEnd ? '\0' : '#');
    EXPECT_EQ(buffer.find_first_not_of('#', stored + 1), std::string::npos);
  }
  char buffer[8];
  EXPECT_EQ(file.ReadLine(buffer, 4), 0);
  EXPECT_TRUE(file.AtEnd());
}

TEST_P(LineSplitting, ViewsEachLineItsStoredTextAndCount) {
  const LineCase& c = GetParam();
  TempDir dir;
  TFile file;
  ASSERT_TRUE(file.Open(dir.Write("lines.txt", c.bytes).string(), "r", false));
  std::string buffer(c.max + 1, '#');
  for (const Line& line : c.lines) {
    const TFile::Line view = file.ReadLineView(buffer.data(), c.max);
    EXPECT_EQ(view.consumed, line.consumed) << line.text;
    EXPECT_EQ(view.text, line.text.substr(0, c.max));
  }
  EXPECT_EQ(file.ReadLineView(buffer.data(), c.max).consumed, 0);
  EXPECT_TRUE(file.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(TFile, LineSplitting, testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules as written, one ReadChar at a time from `position`, which it leaves at the first
// byte of the next line: the oracle for the block-at-once ReadLine.
std::int64_t ReadLineByteByByte(TFile& file, char* buffer, std::size_t max,
                                std::int64_t& position) {
  std::int64_t consumed = 0;
  bool ended = false;
  std::string seen;
  for (;;) {
    const char byte = static_cast<char>(file.ReadChar(position));
    if (file.AtEnd()) return consumed;
    const bool lineEnd = byte == '\r' || byte == '\n' || byte == '\0';
    if (lineEnd && seen.find(byte) == std::string::npos) {
      seen += byte;
      if (!ended) buffer[std::min<std::int64_t>(consumed, max)] = '\0';
      ended = true;
    } else if (ended) {
      return consumed;
    } else if (consumed < static_cast<std::int64_t>(max)) {
      buffer[consumed] = byte;
    }
    ++position;
    ++consumed;
  }
}

// Lines of random length and random line ends over many blocks, so that lines and line ends
// straddle every kind of boundary the reader has.
std::string RandomLines(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  const std::string text = "ab \xB3\t";
  const std::string ends("\r\n\0", 3);
  std::string bytes;
  while (bytes.size() < size) {
    const std::size_t length = random() % 4 == 0 ? random() % 600 : random() % 12;
    for (std::size_t i = 0; i < length; ++i) bytes += text[random() % text.size()];
    const std::size_t endLength = 1 + random() % 3;
    for (std::size_t i = 0; i < endLength; ++i) bytes += ends[random() % ends.size()];
  }
  return bytes;
}

TEST(TFile, ReadLineMatchesReadingByteByByte) {
  TempDir dir;
  const std::string bytes = RandomLines(300000, 7);
  for (const std::size_t max : {0u, 5u, 256u}) {
    TFile lines, chars;
    ASSERT_TRUE(lines.Open(dir.Write("lines", bytes).string(), "r", false));
    ASSERT_TRUE(chars.Open(dir.Write("chars", bytes).string(), "r", false));
    std::int64_t position = 0;
    for (;;) {
      std::string fast(max + 2, '#'), slow(max + 2, '#');
      const std::int64_t count = lines.ReadLine(fast.data(), max);
      ASSERT_EQ(count, ReadLineByteByByte(chars, slow.data(), max, position)) << position;
      ASSERT_EQ(fast, slow) << position;
      if (count == 0) break;
    }
    EXPECT_EQ(position, static_cast<std::int64_t>(bytes.size()));
  }
}

// Views and copies taken in turn read on from each other exactly, and leave the reader where
// reading byte by byte leaves it: the next ReadAt goes on from the same place.
TEST(TFile, ReadLineViewMatchesReadingByteByByte) {
  TempDir dir;
  const std::string bytes = RandomLines(300000, 5);
  for (const std::size_t max : {0u, 5u, 256u}) {
    TFile lines, chars;
    ASSERT_TRUE(lines.Open(dir.Write("lines", bytes).string(), "r", false));
    ASSERT_TRUE(chars.Open(dir.Write("chars", bytes).string(), "r", false));
    std::int64_t position = 0;
    for (int turn = 0;; ++turn) {
      std::string buffer(max + 1, '#'), slow(max + 2, '#');
      const std::int64_t count = ReadLineByteByByte(chars, slow.data(), max, position);
      if (turn % 3 == 2) {
        ASSERT_EQ(lines.ReadLine(buffer.data(), max), count) << position;
      } else {
        const TFile::Line view = lines.ReadLineView(buffer.data(), max);
        ASSERT_EQ(view.consumed, count) << position;
        // The random lines' text holds neither a NUL nor a '#'.
        ASSERT_EQ(view.text,
                  slow.substr(0, std::min(max, slow.find_first_of(std::string("\0#", 2)))))
            << position;
      }
      if (count == 0) break;
      char next[2] = {}, expected[2] = {};
      ASSERT_EQ(lines.ReadAt(next, 2), chars.ReadAt(expected, 2)) << position;
      ASSERT_EQ(std::string(next, 2), std::string(expected, 2)) << position;
    }
    EXPECT_EQ(position, static_cast<std::int64_t>(bytes.size()));
  }
}

// Lines passed over in runs are the lines reading one by one would give, and each is one the
// caller lets go; the reader is then where reading byte by byte leaves it. With marks, the
// continuing bytes given for a text are its own; without, none are given.
template <bool MarksContinuing>
void CheckPassLines() {
  TempDir dir;
  const std::string bytes = RandomLines(300000, 9);
  for (const std::size_t max : {0u, 5u, 256u}) {
    std::int64_t marked = 0;
    // Every line at 0, else about half of them.
    const auto letGo = [max, &marked](std::string_view text, std::uint64_t continuing) {
      if (continuing != UnknownContinuingBits) {
        EXPECT_TRUE(MarksContinuing);
        EXPECT_LT(text.size(), 64u);
        EXPECT_EQ(continuing, ContinuingBitsOf(text)) << text;
        ++marked;
      }
      return text.size() % 2 == max % 2;
    };
    TFile lines, chars;
    ASSERT_TRUE(lines.Open(dir.Write("lines", bytes).string(), "r", false));
    ASSERT_TRUE(chars.Open(dir.Write("chars", bytes).string(), "r", false));
    std::int64_t position = 0;
    std::int64_t passedInAll = 0;
    for (int turn = 0;; ++turn) {
      const std::int64_t most = turn % 3 == 0 ? 1 : 1000;
      const TFile::Passed passed = lines.PassLines<MarksContinuing>(max, most, letGo);
      ASSERT_LE(passed.lines, most);
      std::int64_t consumed = 0;
      for (std::int64_t line = 0; line < passed.lines; ++line) {
        std::string slow(max + 2, '#');
        consumed += ReadLineByteByByte(chars, slow.data(), max, position);
        // The random lines' text holds neither a NUL nor a '#'.
        const std::string_view text = std::string_view(slow).substr(
            0, std::min(max, slow.find_first_of(std::string("\0#", 2))));
        ASSERT_EQ(text.size() % 2, max % 2) << position;
      }
      ASSERT_EQ(passed.consumed, consumed) << position;
      passedInAll += passed.lines;
      // Then a line the run stopped at, read the usual way.
      std::string buffer(max + 1, '#'), slow(max + 2, '#');
      const std::int64_t count = ReadLineByteByByte(chars, slow.data(), max, position);
      ASSERT_EQ(lines.ReadLineView(buffer.data(), max).consumed, count) << position;
      if (count == 0) break;
      char next[2] = {}, expected[2] = {};
      ASSERT_EQ(lines.ReadAt(next, 2), chars.ReadAt(expected, 2)) << position;
      ASSERT_EQ(std::string(next, 2), std::string(expected, 2)) << position;
    }
    EXPECT_EQ(position, static_cast<std::int64_t>(bytes.size()));
    EXPECT_GT(passedInAll, 1000);
    // Lines at 256 are mostly short enough for the marks to tell of them whole.
    if (MarksContinuing && max == 256) {
      EXPECT_GT(marked, 1000);
    }
  }
}

TEST(TFile, PassLinesPassesWhatReadingLineByLineWould) {
  CheckPassLines<false>();
}

TEST(TFile, PassLinesWithMarksGivesEachTextsContinuingBytes) {
  CheckPassLines<true>();
}

TEST(TFile, ReadsAnyRangeAndContinuesWhereItStopped) {
  TempDir dir;
  const std::string bytes = RandomLines(200000, 11);
  const auto size = static_cast<std::int64_t>(bytes.size());
  TFile file;
  ASSERT_TRUE(file.Open(dir.Write("data", bytes).string(), "r", false));
  std::string out(5000, '\0');
  for (const std::int64_t offset : {std::int64_t{0}, std::int64_t{1000}, std::int64_t{65530},
                                    std::int64_t{131071}, size - 3000}) {
    ASSERT_EQ(file.ReadAt(out.data(), 5000, offset), std::min<std::int64_t>(5000, size - offset));
    EXPECT_EQ(out.substr(0, 3000), bytes.substr(offset, 3000)) << offset;
  }
  // Without an offset it goes on after the bytes all reads so far have copied.
  TFile again;
  ASSERT_TRUE(again.Open(dir.Write("again", bytes).string(), "r", false));
  ASSERT_EQ(again.ReadAt(out.data(), 1030), 1030);
  ASSERT_EQ(again.ReadChar(), static_cast<unsigned char>(bytes[0]));
  ASSERT_EQ(again.ReadAt(out.data(), 10), 10);
  EXPECT_EQ(out.substr(0, 10), bytes.substr(1031, 10));
  EXPECT_EQ(file.ReadAt(out.data(), 10, size), 0);
  EXPECT_EQ(file.ReadAt(out.data(), 10, -2), 0);

  EXPECT_EQ(file.ReadChar(70000), static_cast<unsigned char>(bytes[70000]));
  EXPECT_EQ(file.ReadChar(), static_cast<unsigned char>(bytes[70001]));
  file.ReadChar(size);
  EXPECT_TRUE(file.AtEnd());
}

TEST(TFile, SizesAndOffsetsBeyondFourGigabytes) {
  TempDir dir;
  const std::string path = dir.Write("sparse", "").string();
  const std::int64_t size = (std::int64_t{5} << 30) + 3;
  const std::int64_t far = (std::int64_t{4} << 30) + 5;
  ASSERT_TRUE(WriteSparseFile(path, size, far, "Z\n"));
  TFile file;
  ASSERT_TRUE(file.Open(path, "r", false));
  EXPECT_EQ(file.GetSize(), size);
  EXPECT_EQ(file.ReadChar(far), 'Z');
  char line[4];
  EXPECT_EQ(file.ReadLine(line, 3, far), 3);  // the hole after it reads as NUL bytes
  EXPECT_STREQ(line, "Z");
  char last[4];
  EXPECT_EQ(file.ReadAt(last, 4, size - 1), 1);
}

TEST(TFile, OpensOnlyTheModesItKnowsExactly) {
  TempDir dir;
  const std::string path = dir.Write("words", "kot\n").string();
  for (const char* mode : {"r", "w", "rw", "a"}) {
    TFile file;
    EXPECT_TRUE(file.Open(path, mode, false)) << mode;
    EXPECT_EQ(file.GetSize(), 4) << mode;
  }
  for (const char* mode : {"R", "W", "r+", "ra", ""}) {
    TFile file;
    EXPECT_FALSE(file.Open(path, mode, false)) << mode;
  }
  TFile file;
  ASSERT_TRUE(file.Open(path, "r", false));
  EXPECT_EQ(file.ReadChar(), 'k');
}

// Names are UTF-8 inside the program, whatever the system's own form of names: a list named in
// Polish opens, and a name that is not UTF-8 does not open one spelled alike.
TEST(TFile, OpensANameWithPolishLettersGivenInUtf8) {
  TempDir dir;
  const std::u8string name = u8"słownik-źdźbło.txt";
  TempDir::WriteFile(dir.Path() / name, "kot\n");
  const std::u8string path = (dir.Path() / name).u8string();
  TFile file;
  ASSERT_TRUE(file.Open(std::string(path.begin(), path.end()), "r", false));
  EXPECT_EQ(file.GetSize(), 4);
}

TEST(TFile, OpenOnAnOpenObjectFailsAndKeepsItsFile) {
  TempDir dir;
  TFile file;
  ASSERT_TRUE(file.Open(dir.Write("first", "kot\n").string(), "r", false));
  EXPECT_FALSE(file.Open(dir.Write("second", "pies\n").string(), "r", false));
  EXPECT_EQ(file.GetSize(), 4);
  char line[8];
  EXPECT_EQ(file.ReadLine(line, 7), 4);
  EXPECT_STREQ(line, "kot");

  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(file.GetSize(), 0);
  EXPECT_EQ(file.ReadLine(line, 7), 0);
  ASSERT_TRUE(file.Open((dir.Path() / "second").string(), "r", false));
  EXPECT_EQ(file.ReadLine(line, 7, 0), 5);
  EXPECT_STREQ(line, "pies");
}

// A list shared by many players: readers take no lock, so neither another load of the same list
// nor a process that locks it keeps a load from succeeding. Only write opens exclude each other.
TEST(TFile, TwoLoadsOfOneListAtOnceBothSucceed) {
  TempDir dir;
  const std::string path = dir.Write("words", RepeatedLines("kot\n", 100000)).string();
  RecordingHost first;
  WordList firstWords, secondWords;
  DictionaryLoadResult second{};
  // The second load runs whole at the first load's first pump, in the middle of its reading.
  first.onPump = [&](int pump) {
    if (pump == 1) second = LoadDictionary(path, 5, first, secondWords);
  };
  const DictionaryLoadResult result = LoadDictionary(path, 5, first, firstWords);
  for (const DictionaryLoadResult& load : {result, second}) {
    EXPECT_EQ(load.outcome, DictionaryLoadOutcome::Loaded);
    EXPECT_EQ(load.lines, 100000);
  }
  EXPECT_EQ(firstWords.Count(), 100000u);
  EXPECT_EQ(secondWords.Count(), 100000u);
}

// The lock is held elsewhere, as `flock -x FILE` or another Windows program would hold it. Readers
// take no lock of their own, so opening for reading succeeds; writers are kept out. Windows locks
// are mandatory, so there the reads of the locked bytes fail, told apart from the end of the file.
// Wine does not stop them.
TEST(TFile, ALoadWhileAnotherProgramLocksTheList) {
  TempDir dir;
  const std::string path = dir.Write("words", "kot\npies\n").string();
  const OthersLock lock(path);
  ASSERT_TRUE(lock.Held());

  SilentHost host;
  WordList words;
  const DictionaryLoadResult load = LoadDictionary(path, 5, host, words);
  if (LocksStopReads()) {
    EXPECT_EQ(load.outcome, DictionaryLoadOutcome::ReadFailed);
  } else {
    EXPECT_EQ(load.outcome, DictionaryLoadOutcome::Loaded);
    EXPECT_EQ(words.Count(), 2u);
  }
  TFile reader, writer;
  EXPECT_TRUE(reader.Open(path, "r", false));
  EXPECT_FALSE(writer.Open(path, "rw", false));
  EXPECT_FALSE(writer.Open(path, "w", true));
  EXPECT_EQ(reader.GetSize(), 9);
}

TEST(TFile, WriteOpensExcludeEachOtherButNotReaders) {
  TempDir dir;
  const std::string path = dir.Write("words", "kot\n").string();
  {
    TFile writing;
    ASSERT_TRUE(writing.Open(path, "rw", false));
    TFile reading, secondWriter;
    EXPECT_TRUE(reading.Open(path, "r", false));
    EXPECT_FALSE(secondWriter.Open(path, "a", false));
    // Creating would empty the file: refused too, and the contents stay.
    EXPECT_FALSE(secondWriter.Open(path, "w", true));
    EXPECT_EQ(reading.ReadChar(0), 'k');
  }
  TFile afterwards;  // the writer's destruction closed the file
  ASSERT_TRUE(afterwards.Open(path, "w", false));
  EXPECT_EQ(afterwards.GetSize(), 4);
}

TEST(TFile, CreatesOnlyWhenAsked) {
  TempDir dir;
  const std::string path = (dir.Path() / "new").string();
  TFile file;
  EXPECT_FALSE(file.Open(path, "r", false));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(file.Open(path, "r", true));
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(file.Close());

  // Creating an existing file empties it, whatever the mode.
  const std::string existing = dir.Write("existing", "kot\n").string();
  EXPECT_TRUE(file.Open(existing, "bad", true));
  EXPECT_EQ(std::filesystem::file_size(existing), 0u);
}

TEST(TFile, AppendingCreatesAMissingFileAndNeverEmptiesOne) {
  TempDir dir;
  const std::string path = (dir.Path() / "games").string();
  {
    TFile file;
    ASSERT_TRUE(file.OpenForAppending(path));
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_TRUE(file.Append("one\n"));
  }
  TFile file;
  ASSERT_TRUE(file.OpenForAppending(path));
  EXPECT_EQ(file.GetSize(), 4);
  EXPECT_EQ(file.ReadChar(3), '\n');
  EXPECT_TRUE(file.Append("two\n"));
  EXPECT_EQ(file.GetSize(), 8);
  // Reads see what was appended, not what was cached before.
  EXPECT_EQ(file.ReadChar(4), 't');
  EXPECT_FALSE(file.OpenForAppending(path));
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.Append("three\n"));
  EXPECT_EQ(std::filesystem::file_size(path), 8u);
}

TEST(TFile, AppendingGoesOnBesideAWriteOpenAndAnotherAppender) {
  TempDir dir;
  const std::string path = dir.Write("games", "").string();
  TFile writer, first, second;
  ASSERT_TRUE(writer.Open(path, "rw", false));
  ASSERT_TRUE(first.OpenForAppending(path));
  ASSERT_TRUE(second.OpenForAppending(path));
  // Each append lands at the end as it is then, whatever the other handles wrote.
  EXPECT_TRUE(first.Append("a\n"));
  EXPECT_TRUE(second.Append("b\n"));
  EXPECT_TRUE(first.Append("c\n"));
  EXPECT_EQ(second.GetSize(), 4);
  EXPECT_TRUE(first.Close());
  TFile reader;
  ASSERT_TRUE(reader.Open(path, "r", false));
  std::string bytes(6, '\0');
  EXPECT_EQ(reader.ReadAt(bytes.data(), 6, 0), 6);
  EXPECT_EQ(bytes, "a\nb\nc\n");
}

TEST(TFile, AppendingRefusesWhatCannotBeWritten) {
  TempDir dir;
  const NonRegularFiles others(dir.Path());
  std::vector<std::string> paths = others.Paths();
  paths.push_back((dir.Path() / "missing" / "games").string());
  for (const std::string& path : paths) {
    TFile file;
    EXPECT_FALSE(file.OpenForAppending(path)) << path;
  }
}

// A FIFO would block an ordinary open until a writer came; the fixture ends the test if it does.
TEST(TFile, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  const NonRegularFiles others(dir.Path());
  ASSERT_FALSE(others.Paths().empty());
  for (const std::string& path : others.Paths()) {
    for (const char* mode : {"r", "rw"}) {
      TFile file;
      EXPECT_FALSE(file.Open(path, mode, false)) << path << " " << mode;
      EXPECT_FALSE(file.Open(path, mode, true)) << path << " " << mode;
    }
  }
}

// A read that the system fails is told apart from the end of the file.
TEST(TFile, TellsAFailedReadFromTheEnd) {
  TempDir dir;
  const std::string path = dir.Write("words", "kot\npies\n").string();
  TFile file;
  const SystemHandle handle = NextFreeHandle();
  ASSERT_TRUE(file.Open(path, "r", false));
  ASSERT_TRUE(MakeReadsFail(handle, dir.Path()));

  char line[8];
  EXPECT_EQ(file.ReadLine(line, 7), 0);
  EXPECT_TRUE(file.ReadFailed());

  ASSERT_TRUE(file.Close());
  ASSERT_TRUE(file.Open(path, "r", false));
  EXPECT_FALSE(file.ReadFailed());
  EXPECT_EQ(file.ReadLine(line, 7), 4);
}

}  // namespace
