// The record of games on the model alone: which games are written, with what, and that neither
// a numbered deal nor a failed write changes the game.
#include "GameRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BoardNumber.h"
#include "FakeGameView.h"
#include "GameHistory.h"
#include "TempDir.h"

using namespace wirdel;
using namespace wirdel::play;
using namespace wirdel::support;

namespace {

// The recorder is handed this instead of a real clock, so a record read back can be compared to
// the last character.
constexpr const char* Played = "2026-12-19T18:05:09+01:00";

// What a step does: deal, tick, pause, or click a square (0 to 24).
enum Step : int {
  NowaGra = -1,
  Numbered = -2,  // board 20261219
  Daily = -3,     // board 20261219 as the board of the day
  Ticks300 = -4,
  OneTick = -5,
  Pauza = -6,
  Komputer = -7,
};

// A model with its recorder, writing to a history file of its own.
struct RecordedPlay {
  // An empty path stands for a file in the play's own temporary folder; a test passes a path when
  // it wants writing to fail. The recorder hears of games only because it is added as an observer
  // here.
  explicit RecordedPlay(std::string historyPath = "")
      : path(historyPath.empty() ? (dir.Path() / "data" / "wirdel" / "games.jsonl").string()
                                 : std::move(historyPath)) {
    model.AddObserver(recorder);
  }

  // Goes through a real file because the record keeps the list's file name, without its folder,
  // next to its word count.
  void LoadWords(const std::string& words) {
    model.LoadDictionary(dir.Write("slowa-win.txt", words).string());
  }
  // Steps from 0 up are squares, the negative ones commands. Ticks300 brings a game of the default
  // length to 0:00 but does not end it; that takes one OneTick more.
  void Play(const std::vector<int>& steps) {
    for (const int step : steps) {
      switch (step) {
        case NowaGra:
          model.NewGame();
          break;
        case Numbered:
          model.NewNumberedGame(20261219, false);
          break;
        case Daily:
          model.NewNumberedGame(20261219, true);
          break;
        case Ticks300:
          for (int tick = 0; tick < 300; ++tick) model.Tick();
          break;
        case OneTick:
          model.Tick();
          break;
        case Pauza:
          model.Pause();
          break;
        case Komputer:
          model.SearchWords();
          break;
        default:
          model.Click(step / game::BoardSize, step % game::BoardSize);
      }
    }
  }
  // Reads the file back from disk, so tests see what was written and not what the recorder holds
  // in memory.
  std::vector<GameRecord> Recorded() const { return ReadGameHistory(path).games; }

  // Members are built in this order and need it: the default path is made from dir, the model
  // refers to state and view, and the recorder takes the model, the state and the path.
  TempDir dir;
  std::string path;
  GameState state;
  FakeGameView view;
  // The third argument is the same in every play, so two plays deal the same sequence of boards
  // and can be compared.
  GameModel model{state, view, 1766160000};
  GameRecorder recorder{model, state, path, [] { return Played; }};
};

// Board 20261219 is TYAPN / CAOOL / DZWBP / EIMFA / LSKŃK.
const char BoardWords[] = "tya\nyap\npan\nca\nlod\nzwo\n";

}  // namespace

TEST(GameRecorder, OnlyAGameThatRunsOutOfTimeIsRecordedOnce) {
  const struct {
    const char* what;
    std::vector<int> steps;
    std::size_t games;
  } cases[] = {
      {"to 0:00 and the tick after it", {NowaGra, Ticks300, OneTick}, 1},
      {"at 0:00 the game has not ended yet", {NowaGra, Ticks300}, 0},
      {"Nowa gra before 0:00", {NowaGra, OneTick, NowaGra}, 0},
      {"a numbered deal before 0:00", {NowaGra, OneTick, Numbered}, 0},
      {"the day's board played out", {Daily, Ticks300, OneTick}, 1},
      {"paused and carried on", {NowaGra, Pauza, OneTick, Pauza, Ticks300, OneTick}, 1},
      {"the second of play after 0:00 ends nothing again",
       {NowaGra, Ticks300, OneTick, Pauza, OneTick},
       1},
      {"Pauza before the first game", {Pauza, OneTick, Ticks300, OneTick}, 0},
      {"two games", {NowaGra, Ticks300, OneTick, Numbered, Ticks300, OneTick}, 2},
  };
  // Each case gets a play of its own, with its own folder and history, so the counts do not add up
  // from case to case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordedPlay play;
    play.Play(c.steps);
    EXPECT_EQ(play.Recorded().size(), c.games);
  }
}

TEST(GameRecorder, RecordsTheBoardTheWordsAndWhatKomputerWouldHaveFound) {
  RecordedPlay play;
  PlaySettings rules;
  rules.shortestWord = 2;
  // Has to come before the deal, since a game keeps the rules it began with.
  play.model.SetSettings(rules);
  play.LoadWords(BoardWords);
  // T Y A, then the A again; Y A P; C A (a word of two letters "Komputer" never lists).
  play.Play({Daily, 0, 1, 2, 2, 1, 2, 3, 3, 5, 6, 6, 10, 11, 11, Ticks300, OneTick});
  const std::vector<GameRecord> games = play.Recorded();
  ASSERT_EQ(games.size(), 1u);
  const GameRecord& game = games[0];
  EXPECT_EQ(game.played, Played);
  EXPECT_EQ(game.number, 20261219u);
  EXPECT_TRUE(game.daily);
  EXPECT_EQ(game.letters, "TYAPNCAOOLDZWBPEIMFALSK\xD1K");
  EXPECT_EQ(game.maxLength, 5);
  EXPECT_EQ(game.seconds, 300);
  EXPECT_EQ(game.words, (std::vector<RecordedWord>{{"TYA", 3}, {"YAP", 3}, {"CA", 2}, {"DZ", 0}}));
  EXPECT_EQ(game.total, 8);
  EXPECT_EQ(game.dictionary, (RecordedDictionary{"slowa-win.txt", 6}));
  EXPECT_EQ(game.shortest, 2);
  EXPECT_EQ(game.timeLimit, 300);
  EXPECT_TRUE(game.properNames);
  // What the recorder keeps in memory equals what was read back from the file, so nothing is lost
  // in writing or reading.
  EXPECT_EQ(play.recorder.LastGame(), game);

  // What "Komputer" lists on a fresh table of the same board.
  RecordedPlay fresh;
  fresh.model.SetSettings(rules);
  fresh.LoadWords(BoardWords);
  // The same board, list and rules, with no words found by hand in the total. Numbered and Daily
  // deal the same letters, so the sums can be compared; the check above 0 keeps two empty results
  // from passing.
  fresh.Play({Numbered, Komputer});
  EXPECT_EQ(game.possible, fresh.state.TotalScore);
  EXPECT_GT(fresh.state.TotalScore, 0);
}

TEST(GameRecorder, ThePossiblePointsShowNothingAndListNothing) {
  RecordedPlay play;
  play.LoadWords(BoardWords);
  play.Play({Numbered, 0, 1, 2, 2, Ticks300});
  // Copies taken at 0:00, just before the tick that ends the game. The possible points are worked
  // out at that end, and any status, pump or table row it caused would show as a difference.
  const std::vector<std::string> statuses = play.view.statuses;
  const int pumps = play.view.pumps;
  const int rows = play.view.table.RowCount();
  play.Play({OneTick});
  EXPECT_EQ(play.Recorded().size(), 1u);
  EXPECT_EQ(play.view.statuses, statuses);
  EXPECT_EQ(play.view.pumps, pumps);
  EXPECT_EQ(play.view.table.RowCount(), rows);
  EXPECT_EQ(play.model.Rows().size(), 1u);
}

TEST(GameRecorder, WithNoListLoadedNothingIsPossibleOrCounted) {
  RecordedPlay play;
  play.Play({NowaGra, 0, 1, 1, Ticks300, OneTick});
  const std::vector<GameRecord> games = play.Recorded();
  ASSERT_EQ(games.size(), 1u);
  // Empty and not 0: without a list there is no answer, which differs from a board on which
  // nothing can be found. The clicked word is still recorded.
  EXPECT_EQ(games[0].possible, std::nullopt);
  EXPECT_EQ(games[0].dictionary, std::nullopt);
  EXPECT_EQ(games[0].words.size(), 1u);
  // A list that did not load is none either.
  RecordedPlay failed;
  failed.model.LoadDictionary((failed.dir.Path() / "missing.txt").string());
  failed.Play({NowaGra, Ticks300, OneTick});
  // Asking for a file is not enough to be named in the record. Access through at also makes a
  // missing record fail the test instead of reading past the end.
  EXPECT_EQ(failed.Recorded().at(0).dictionary, std::nullopt);
}

TEST(GameRecorder, AHistoryThatCannotBeWrittenKeepsTheGameGoing) {
  TempDir dir;
  // A plain file takes the name the folder would need, so the path below it cannot be created and
  // the write has to fail.
  const std::filesystem::path notAFolder = dir.Write("data", "a file where a folder should be");
  RecordedPlay play((notAFolder / "wirdel" / "games.jsonl").string());
  play.Play({NowaGra, Ticks300, OneTick});
  EXPECT_EQ(play.model.CurrentPhase(), Phase::Over);
  // The game is kept in memory although it never reached the disk.
  EXPECT_TRUE(play.recorder.LastGame().has_value());
  // Taking the failure also clears it, so the second call answers false until another write fails.
  EXPECT_TRUE(play.recorder.TakeFailure());
  EXPECT_FALSE(play.recorder.TakeFailure());  // said once
  EXPECT_TRUE(play.view.errors.empty());
  // The next game is played and fails as quietly.
  play.Play({NowaGra, 0, 1, 1});
  EXPECT_EQ(play.model.Rows().size(), 1u);
  play.Play({Ticks300, OneTick});
  // A new failed write raises the flag again after it was taken.
  EXPECT_TRUE(play.recorder.TakeFailure());
}

TEST(GameRecorder, ANumberedDealLeavesTheBoardsOfNowaGraAsTheyWere) {
  RecordedPlay plain, interrupted;
  plain.Play({NowaGra, NowaGra});
  // Two numbered deals lie between the two ordinary ones, and the second ordinary board is still
  // the one the plain play got: a numbered deal uses up nothing of the sequence.
  interrupted.Play({NowaGra, Numbered, Daily, NowaGra});
  EXPECT_EQ(game::LettersOf(interrupted.state.Board), game::LettersOf(plain.state.Board));
  interrupted.Play({Numbered});
  EXPECT_EQ(game::LettersOf(interrupted.state.Board), game::LettersOfBoard(20261219));
  EXPECT_EQ(interrupted.model.BoardNumber(), 20261219u);
}

// The events say which board began, so a listener can name it.
TEST(GameRecorder, GameBeganCarriesTheBoardsNumberAndWhetherItIsTheDays) {
  // Declared before the play so that it is destroyed after the model that refers to it.
  struct : GameObserver {
    void OnGameBegan(const GameBegan& began) override { begun.push_back(began); }
    std::vector<GameBegan> begun;
  } listener;
  RecordedPlay play;
  play.model.AddObserver(listener);
  play.Play({NowaGra, Daily, Numbered});
  ASSERT_EQ(listener.begun.size(), 3u);
  // An ordinary deal has a number too, and its letters can be rebuilt from it. The check has to
  // stop the test here, because the next line reads the value.
  ASSERT_TRUE(listener.begun[0].boardNumber);
  EXPECT_EQ(game::LettersOfBoard(*listener.begun[0].boardNumber), listener.begun[0].letters);
  EXPECT_FALSE(listener.begun[0].daily);
  // The same number twice: only the flag tells the board of the day from the same board asked for
  // by number.
  EXPECT_EQ(listener.begun[1].boardNumber, 20261219u);
  EXPECT_TRUE(listener.begun[1].daily);
  EXPECT_EQ(listener.begun[2].boardNumber, 20261219u);
  EXPECT_FALSE(listener.begun[2].daily);
}
