/*
 * Tests the game history, a text file with one JSON record a line. The first group turns a record
 * into a line and back without any file: Windows-1250 letters become UTF-8, and a line that does
 * not fit the format gives no record at all. The second group appends to real files in a temporary
 * folder and reads them back, with damaged lines, folders in the way and files that are not
 * regular. Both start from the same sample, DailyGame, whose exact line is DailyGameLine, so a
 * change to the format has to be made in both.
 */
#include "GameHistory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "GameRecordJson.h"
#include "SystemFixtures.h"
#include "TempDir.h"

using namespace wirdel::game;
using namespace wirdel::play;
using namespace wirdel::support;

namespace {

// A game on board 20261219 with Polish letters, a word the list lacked and a loaded list.
GameRecord DailyGame() {
  // shortest, timeLimit and properNames are left at their defaults, which DailyGameLine shows as
  // 1, 300 and true. The total is the sum of the points, 3 + 0 + 3.
  GameRecord game;
  game.played = "2026-12-19T18:05:09+01:00";
  game.number = 20261219;
  game.daily = true;
  game.letters = "TYAPNCAOOLDZWBPEIMFALSK\xD1K";
  game.maxLength = 5;
  game.seconds = 300;
  game.words = {{"TYA", 3}, {"\xA3\xA5KA", 0}, {"PAN", 3}};
  game.total = 6;
  game.possible = 120;
  game.dictionary = RecordedDictionary{"slowa-win.txt", 3045123};
  return game;
}

// The pieces join into a single line without a line end. It is compared as text, so the order of
// the fields matters as well as their values.
const char DailyGameLine[] =
    R"({"played":"2026-12-19T18:05:09+01:00","number":20261219,"daily":true,)"
    R"("letters":"TYAPNCAOOLDZWBPEIMFALSKŃK","max_length":5,"seconds":300,)"
    R"("words":[["TYA",3],["ŁĄKA",0],["PAN",3]],"total":6,"possible":120,)"
    R"("dictionary":{"file":"slowa-win.txt","words":3045123},)"
    R"("shortest":1,"time_limit":300,"proper_names":true})";

std::string FileText(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as they are in the file; text mode on Windows would hide the
  // \r that some tests put there.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(GameRecordJson, WritesEveryFieldInUtf8AndReadsItBack) {
  EXPECT_EQ(GameRecordLine(DailyGame()), DailyGameLine);
  EXPECT_EQ(ReadGameRecordLine(DailyGameLine), DailyGame());

  // The other ends of the fields: no list loaded, so null twice, no words, the largest board
  // number and a negative maximum length, which is kept as it is.
  GameRecord noList = DailyGame();
  noList.possible.reset();
  noList.dictionary.reset();
  noList.words.clear();
  noList.number = 4294967295u;
  noList.maxLength = -3;
  const std::string line = GameRecordLine(noList);
  EXPECT_NE(line.find(R"("words":[],"total":6,"possible":null,"dictionary":null)"),
            std::string::npos)
      << line;
  EXPECT_EQ(ReadGameRecordLine(line), noList);
}

TEST(GameRecordJson, TheOptionsOfAGameAreKeptAndALineWithoutThemHasTheDefaults) {
  GameRecord options = DailyGame();
  options.shortest = 3;
  // No time limit is written as null, which differs from leaving the field out: a missing field
  // means 300.
  options.timeLimit.reset();
  options.properNames = false;
  const std::string line = GameRecordLine(options);
  EXPECT_NE(line.find(R"("shortest":3,"time_limit":null,"proper_names":false})"), std::string::npos)
      << line;
  EXPECT_EQ(ReadGameRecordLine(line), options);

  std::string older = DailyGameLine;
  // Cuts from the comma before "shortest" to the end, closing brace included, so the brace is put
  // back.
  older.erase(older.find(R"(,"shortest")"), std::string::npos);
  older += '}';
  EXPECT_EQ(ReadGameRecordLine(older), DailyGame());
  // An option may be missing, but one of the wrong type makes the whole line unreadable instead of
  // falling back to its default.
  for (const char* wrong : {R"("shortest":"3")", R"("time_limit":true)", R"("proper_names":1)"}) {
    std::string line = older;
    // Inserted just before the closing brace, which is the last character.
    line.insert(line.size() - 1, std::string(",") + wrong);
    EXPECT_EQ(ReadGameRecordLine(line), std::nullopt) << line;
  }
}

// The file name is taken as UTF-8, unlike letters and words: a lone 0xB3 is not turned into ł but
// replaced by U+FFFD, the bytes EF BF BD. The name changes, yet the game is not lost.
TEST(GameRecordJson, AFileNameThatIsNoUtf8StillGivesARecord) {
  GameRecord game = DailyGame();
  game.dictionary->file = "s\xB3ownik.txt";
  const auto read = ReadGameRecordLine(GameRecordLine(game));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->dictionary->file, "s\xEF\xBF\xBDownik.txt");
}

TEST(GameRecordJson, RefusesLinesItCannotReadWhole) {
  const std::string line = DailyGameLine;
  // Changes the first occurrence of `from`. A text that does not occur makes replace throw, so a
  // case cannot quietly test the unchanged line. "20261219" hits the number, since the date in
  // "played" has hyphens.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string changed = line;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  // Two cases must still read, unknown fields and extra blanks; the rest lose the whole record. A
  // null for "possible" is accepted elsewhere, but leaving the field out is not.
  const struct {
    const char* name;
    std::string line;
    bool reads;
  } cases[] = {
      {"unknown fields are let be", with("\"total\"", "\"mood\":\"x\",\"total\""), true},
      {"blanks between tokens", with(",\"total\"", " ,  \"total\" "), true},
      {"cut off by a crash", line.substr(0, line.size() / 2), false},
      {"garbage", "}{ not json", false},
      {"an array", "[1,2,3]", false},
      {"empty object", "{}", false},
      {"no number", with("\"number\":20261219,", ""), false},
      {"number too large", with("20261219", "4294967296"), false},
      {"negative number", with("20261219", "-1"), false},
      {"number with a fraction", with("20261219", "20261219.5"), false},
      {"number as text", with("20261219", "\"20261219\""), false},
      {"daily as a number", with("\"daily\":true", "\"daily\":1"), false},
      {"negative points", with("[\"TYA\",3]", "[\"TYA\",-3]"), false},
      {"a word without points", with("[\"TYA\",3]", "[\"TYA\"]"), false},
      {"a letter Windows-1250 lacks", with("TYAPN", "TYAPЖ"), false},
      {"invalid UTF-8", with("TYAPN", "TYAP\xFF"), false},
      {"possible as text", with("\"possible\":120", "\"possible\":\"120\""), false},
      {"no possible", with("\"possible\":120,", ""), false},
      {"dictionary without its count", with(",\"words\":3045123", ""), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadGameRecordLine(c.line).has_value(), c.reads) << c.name;
}

TEST(GameHistory, AppendsOneLineAGameCreatingTheFileAndItsFolders) {
  TempDir dir;
  const std::filesystem::path path = dir.Path() / "data" / "wirdel" / "games.jsonl";
  // A file that does not exist yet reads as an empty history.
  EXPECT_EQ(ReadGameHistory(path.string()).games.size(), 0u);
  ASSERT_TRUE(AppendGameRecord(path.string(), DailyGame()));
  // Differs from the first game, so a lost or swapped record would show.
  GameRecord second = DailyGame();
  second.daily = false;
  second.total = 9;
  ASSERT_TRUE(AppendGameRecord(path.string(), second));
  EXPECT_EQ(FileText(path), std::string(DailyGameLine) + '\n' + GameRecordLine(second) + '\n');
  const GameHistory history = ReadGameHistory(path.string());
  EXPECT_EQ(history.games, (std::vector<GameRecord>{DailyGame(), second}));
  EXPECT_EQ(history.unreadableLines, 0);
}

TEST(GameHistory, ALineCutOffOrGarbledIsSkippedAndKept) {
  TempDir dir;
  const std::string cut = std::string(DailyGameLine).substr(0, 40);
  // Garbage, an empty line, a good record ending in \r\n, and 40 bytes of a record with no line
  // end. The empty line counts neither as a game nor as unreadable, so with the record appended
  // below there are 2 games and 2 unreadable lines.
  const std::string before = "garbage\r\n\n" + std::string(DailyGameLine) + "\r\n" + cut;
  const std::filesystem::path path = dir.Write("games.jsonl", before);
  ASSERT_TRUE(AppendGameRecord(path.string(), DailyGame()));
  // The cut-off line gets the line end it lacked, in the same write as the record.
  EXPECT_EQ(FileText(path), before + '\n' + DailyGameLine + '\n');
  const GameHistory history = ReadGameHistory(path.string());
  EXPECT_EQ(history.games.size(), 2u);
  EXPECT_EQ(history.unreadableLines, 2);
}

TEST(GameHistory, AFileThatCannotBeWrittenIsAFailureNotAnError) {
  TempDir dir;
  const std::filesystem::path notAFolder = dir.Write("data", "a file where a folder should be");
  const std::filesystem::path aFolder = dir.Path() / "games.jsonl";
  std::filesystem::create_directory(aFolder);
  // In the first path a file blocks the creation of the folders, in the second a folder bears the
  // name of the history file itself. Appending reports false and reading gives no games; neither
  // may throw.
  for (const std::filesystem::path& path : {notAFolder / "wirdel" / "games.jsonl", aFolder}) {
    EXPECT_FALSE(AppendGameRecord(path.string(), DailyGame())) << path;
    EXPECT_EQ(ReadGameHistory(path.string()).games.size(), 0u) << path;
  }
}

// A FIFO, a pipe, a device or a folder in the history file's place is neither waited on nor
// written: the game goes on without its record.
TEST(GameHistory, WhatIsNoRegularFileIsNeitherReadNorWritten) {
  TempDir dir;
  const NonRegularFiles others(dir.Path());
  // With no paths the loop below would check nothing and still pass.
  ASSERT_FALSE(others.Paths().empty());
  for (const std::string& path : others.Paths()) {
    EXPECT_FALSE(AppendGameRecord(path, DailyGame())) << path;
    EXPECT_EQ(ReadGameHistory(path).games.size(), 0u) << path;
  }
}
