// The game's rules on the model alone, with a window that only records: clicks and keys, the
// clock and the end of a game, pause, submitting and duplicates, the events, and what may happen
// inside the pumps of long work.
#include "GameModel.h"

#include <gtest/gtest.h>

#include "FakeGameView.h"
#include "LetterPool.h"
#include "TempDir.h"

using namespace wirdel;
using namespace wirdel::play;
using namespace wirdel::support;

namespace {

// K O T in the top row's first three squares, row-major, the rest filler.
const std::string KotBoard =
    "KOTAB"
    "CDEFG"
    "HIJLM"
    "NPRSU"
    "WYZAE";

// What a step of a played sequence does besides clicking a square (0 to 24).
enum Command : int { Komputer = -1, Pauza = -2, TimeUp = -3, OneTick = -4, NowaGra = -5 };

// Keeps a copy of each event in order of arrival, so a test can compare what was told at that
// moment with what the model holds later.
class Recorder : public GameObserver {
 public:
  void OnGameBegan(const GameBegan& began) override { begun.push_back(began); }
  void OnWordScored(const WordScored& word) override { scored.push_back(word); }
  // The parameter hides the member of the same name, so the list has to be reached through this.
  void OnGameEnded(const GameEnded& ended) override { this->ended.push_back(ended); }
  std::vector<GameBegan> begun;
  std::vector<WordScored> scored;
  std::vector<GameEnded> ended;
};

class GameModelTest : public ::testing::Test {
 protected:
  GameModelTest() {
    PlaySettings settings;
    settings.searchPumpInterval = std::chrono::milliseconds(0);  // every pump offered is taken
    model.SetSettings(settings);
    model.AddObserver(recorder);
  }

  // A game on these letters (Windows-1250, row-major).
  void Start(const std::string& letters = KotBoard) {
    // NewGame deals a board of its own first; the loop then writes the fixed letters over it. The
    // begin event has gone out by then, so it carries the dealt letters and not these.
    model.NewGame();
    for (int square = 0; square < game::SquareCount; ++square) {
      // Square 7, for example, is row 1, column 2. The letter goes into the model's field and onto
      // its label, since rules read the one and the pause test compares the other.
      game::t_LitData& field = state.Board[square / game::BoardSize][square % game::BoardSize];
      field.Letter = letters.substr(static_cast<std::size_t>(square), 1);
      field.Label->SetCaption(field.Letter);
    }
  }
  // Replaces the whole list and sorts it once all words are in. It needs a live state.Dictionary:
  // after a completed Close the pointer is null and the test has to make a new list first.
  void SetDictionary(std::initializer_list<std::string> words) {
    state.Dictionary->Clear();
    for (const std::string& word : words) state.Dictionary->AddUpperCase(word);
    state.Dictionary->Sort();
  }
  // Steps from 0 up are squares, so 6 clicks row 1, column 1; the negative ones are commands. What
  // Click returns is dropped, so tests of the outcome call it directly.
  void Play(const std::vector<int>& steps) {
    for (int step : steps) {
      switch (step) {
        case Komputer:
          model.SearchWords();
          break;
        case Pauza:
          model.Pause();
          break;
        case TimeUp:
          // Jumps to 0:00 instead of ticking 300 times. The tick that follows is the one that ends
          // a timed game.
          state.SecondsLeft = 0;
          model.Tick();
          break;
        case OneTick:
          model.Tick();
          break;
        case NowaGra:
          Start();
          break;
        default:
          model.Click(step / game::BoardSize, step % game::BoardSize);
      }
    }
  }
  // Reads the model's own rows, words by hand and by the computer alike, in the order they were
  // listed; the view's table is not consulted.
  std::vector<std::string> ListedWords() const {
    std::vector<std::string> words;
    for (const ScoredRow& row : model.Rows()) words.push_back(row.word);
    return words;
  }

  // Order matters: the model is built on references to the state and the view, so both have to be
  // constructed before it and destroyed after it.
  GameState state;
  FakeGameView view;
  GameModel model{state, view, 1};
  Recorder recorder;
};

}  // namespace

TEST_F(GameModelTest, ClickSequencesBuildAndSubmitWordsByTheClickRule) {
  // In the Komputer cases, 0, 1 gives KO and the search turns both squares white, so clicking 1
  // again extends to KOO. Clicking 0, 1 instead gives KOKO with both yellow again, and only then
  // does a further click on 1 submit. In the second of play after 0:00, square 1 still counts, the
  // tick stops the clock and square 2 is ignored.
  const struct {
    const char* what;
    std::vector<int> steps;
    std::string word;  // in progress afterwards
    std::vector<std::string> listed;
  } cases[] = {
      {"touching squares", {0, 1, 2}, "KOT", {}},
      {"a diagonal touches", {0, 6}, "KD", {}},
      {"a square two steps away is ignored", {0, 2}, "K", {}},
      {"the last square again submits", {0, 1, 2, 2}, "", {"KOT"}},
      {"the first square again submits", {0, 1, 2, 0}, "", {"KOT"}},
      {"a word already listed is not listed again", {0, 1, 2, 2, 0, 1, 2, 2}, "", {"KOT"}},
      {"after Komputer whitened the board the last square adds its letter again",
       {0, 1, Komputer, 1},
       "KOO",
       {}},
      {"after Komputer a word is submitted only by a square yellow again",
       {0, 1, Komputer, 0, 1, 1},
       "",
       {"KOKO"}},
      {"while paused clicks do nothing", {0, Pauza, 1}, "K", {}},
      {"after a pause the word goes on", {0, Pauza, 1, Pauza, 1}, "KO", {}},
      {"after 0:00 clicks do nothing and the word stays", {0, TimeUp, 1, 1}, "K", {}},
      {"Pauza after 0:00 gives a second of play", {0, TimeUp, Pauza, 1, OneTick, 2}, "KO", {}},
      {"a new game drops the word: any square begins the next", {0, 1, NowaGra, 12}, "J", {}},
      {"a new game lists nothing of the old one", {0, 1, 2, 2, NowaGra, 0, 1, 2, 2}, "", {"KOT"}},
  };
  // All cases share one model. Start begins each with a new game, which clears the word, the rows
  // and the colours left by the case before. No dictionary is filled, yet words are still listed:
  // listing does not depend on being found.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start();
    Play(c.steps);
    EXPECT_EQ(state.CurrentWord, c.word);
    // Checks only that the box is not empty while a word is in progress. Its text cannot be
    // compared directly, because after a submit it still shows the submitted word while
    // CurrentWord is empty.
    EXPECT_EQ(view.word.empty() ? "" : state.CurrentWord, c.word);
    EXPECT_EQ(ListedWords(), c.listed);
    // The invariant behind the click rule: there is no last square exactly when there is no word.
    // A word dropped without resetting both coordinates would tie the next word to the old square.
    EXPECT_EQ(state.CurrentWord.empty(), state.LastRow == -1 && state.LastCol == -1);
  }
}

TEST_F(GameModelTest, TheClickSaysWhatItDidAndPaintsTheWordYellow) {
  Start();
  EXPECT_EQ(model.Click(0, 0), ClickOutcome::Extended);
  // Two columns away from the last square, so nothing changes: the next click is still measured
  // from (0, 0), which (1, 1) touches.
  EXPECT_EQ(model.Click(0, 2), ClickOutcome::Ignored);
  EXPECT_EQ(model.Click(1, 1), ClickOutcome::Extended);
  EXPECT_EQ(view.Colours(),
            "YWWWW"
            "WYWWW"
            "WWWWW"
            "WWWWW"
            "WWWWW");
  EXPECT_EQ(view.word, "KD");
  // This square touches the last one and could extend the word, but it is yellow and the word's
  // first, so it submits.
  EXPECT_EQ(model.Click(0, 0), ClickOutcome::Submitted);
  EXPECT_EQ(view.Colours(), std::string(25, 'W'));
  EXPECT_EQ(view.word, "KD");  // the box keeps the submitted word
}

TEST_F(GameModelTest, BeforeTheFirstGameClicksAndKeysDoNothingAndPauzaSubmitsNothing) {
  EXPECT_EQ(model.Click(2, 2), ClickOutcome::Ignored);
  EXPECT_FALSE(model.TypeLetter('A'));
  model.Pause();  // runs the clock until its next tick
  EXPECT_EQ(model.CurrentPhase(), Phase::Running);
  // The squares still have the window's own colour, so a click submits the empty word.
  EXPECT_EQ(model.Click(2, 2), ClickOutcome::Submitted);
  EXPECT_TRUE(model.Rows().empty());
  // With no game begun the tick falls back to NoGameYet and not to Over, and no end is announced.
  // The clock alone running is therefore no sign that a game exists.
  model.Tick();
  EXPECT_EQ(model.CurrentPhase(), Phase::NoGameYet);
  EXPECT_FALSE(view.clockRunning);
  EXPECT_TRUE(recorder.ended.empty());
}

TEST_F(GameModelTest, SubmittingScoresTheWordListsItAndRefusesItAgain) {
  SetDictionary({"KOT"});
  Start();
  Play({0, 1, 2, 2});
  // The texts are Windows-1250 bytes, so the Polish letters are written as escapes. Scoring leaves
  // two statuses, the check first and the result last, which is why the next line looks one before
  // the end.
  EXPECT_EQ(view.statuses.back(), "S\xB3owo \"KOT\" otrzymuje 3 punkty");
  EXPECT_EQ(view.statuses.end()[-2], "Sprawdzam s\xB3owo: KOT");
  // First TOK backwards over the same squares: it is not in the dictionary, so it is listed with 0
  // points. Then KOT once more, which is refused and adds no row.
  Play({2, 1, 0, 0, 0, 1, 2, 2});
  // The literal is split because a hex escape takes in every hex digit after it: joined, \x9C
  // would swallow the c of the next part.
  EXPECT_EQ(view.Status(),
            "S\xB3owo \"KOT\" ju\xBF jest na li\x9C"
            "cie.");
  EXPECT_EQ(model.Rows(), (std::vector<ScoredRow>{{"KOT", 3, {0, 1, 2}}, {"TOK", 0, {2, 1, 0}}}));
  EXPECT_EQ(state.TotalScore, 3);
  // Cells are given as column, row. The two words fill table rows 1 and 2, so the total has moved
  // down to row 3; the paths are keyed by the same row numbers, TOK being 2.
  EXPECT_EQ(view.table.Cell(1, 3), game::TotalRowCaption);
  EXPECT_EQ(view.table.Cell(2, 3), "3");
  EXPECT_EQ(view.rowPaths.at(2), (game::SquarePath{2, 1, 0}));
}

TEST_F(GameModelTest, WordsTheComputerListedCountAsListed) {
  SetDictionary({"KOT"});
  Start();
  model.SearchWords();
  ASSERT_EQ(ListedWords(), std::vector<std::string>{"KOT"});
  // The duplicate check looks at all rows, whoever listed them, so the player gets nothing for a
  // word the computer has already shown.
  Play({0, 1, 2, 2});
  EXPECT_EQ(ListedWords(), std::vector<std::string>{"KOT"});
  EXPECT_EQ(view.Status(),
            "S\xB3owo \"KOT\" ju\xBF jest na li\x9C"
            "cie.");
  // A second search lists it again and counts it again.
  model.SearchWords();
  EXPECT_EQ(ListedWords(), (std::vector<std::string>{"KOT", "KOT"}));
  EXPECT_EQ(state.TotalScore, 6);
}

// Typing follows the same neighbour rule as clicking. A lower-case k finds the K on the board; Z
// lies in the bottom row, out of reach of O, so it is refused with a beep and the word stays KO.
TEST_F(GameModelTest, KeysBuildTheWordOnlyWhileTheClockRuns) {
  Start();
  EXPECT_TRUE(model.TypeLetter('k'));
  EXPECT_TRUE(model.TypeLetter('O'));
  EXPECT_FALSE(model.TypeLetter('Z'));  // not beside O
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(state.CurrentWord, "KO");
  // Row and column folded into a square number: row 0, column 1 is square 1, the O.
  EXPECT_EQ(state.LastRow * 5 + state.LastCol, 1);
  model.TakeBackLetter();
  EXPECT_EQ(view.Colours(), "YWWWW" + std::string(20, 'W'));
  // While paused, typing, dropping and submitting all leave the word as it was, so K is still
  // there to be dropped once the clock runs again.
  model.Pause();
  EXPECT_FALSE(model.TypeLetter('O'));
  model.DropWord();
  model.SubmitKey();
  EXPECT_EQ(state.CurrentWord, "K");
  model.Pause();
  model.DropWord();
  EXPECT_EQ(state.CurrentWord, "");
  EXPECT_EQ(view.Colours(), std::string(25, 'W'));
  // Dropping the word also forgot the last square, so clicks can begin again at 0; the key then
  // submits what the clicks built.
  Play({0, 1});
  model.SubmitKey();
  EXPECT_EQ(ListedWords(), std::vector<std::string>{"KO"});
}

TEST_F(GameModelTest, TheClockCountsDownAndTheTickAfterZeroEndsTheGameOnce) {
  Start();
  EXPECT_EQ(view.clock, "5:00");
  EXPECT_TRUE(view.clockRunning);
  // 300 ticks take 5:00 down to 0:00 with the game still running. Tick 301 ends it, and
  // secondsPlayed stays 300 because that last tick uses up no second.
  for (int tick = 0; tick < 300; ++tick) model.Tick();
  EXPECT_EQ(view.clock, "0:00");
  EXPECT_TRUE(view.clockRunning);
  EXPECT_TRUE(recorder.ended.empty());
  model.Tick();
  EXPECT_FALSE(view.clockRunning);
  EXPECT_EQ(model.CurrentPhase(), Phase::Over);
  ASSERT_EQ(recorder.ended.size(), 1u);
  EXPECT_EQ(recorder.ended[0].secondsPlayed, 300);
  // "Pauza" after the end runs the clock for one tick; the game stays over and ends no more.
  model.Pause();
  EXPECT_TRUE(view.clockRunning);
  model.Tick();
  EXPECT_EQ(model.CurrentPhase(), Phase::Over);
  EXPECT_EQ(recorder.ended.size(), 1u);
  EXPECT_EQ(view.clock, "0:00");
}

TEST_F(GameModelTest, TheGamesLengthIsASettingTakenByTheNextGame) {
  Start();
  PlaySettings settings = model.Settings();
  settings.gameSeconds = 2;
  model.SetSettings(settings);
  // The running game keeps its 300 seconds; only NewGame reads the new length.
  EXPECT_EQ(state.SecondsLeft, 300);
  model.NewGame();
  EXPECT_EQ(view.clock, "0:02");
  // Two ticks reach 0:00 and the third ends the game, the same extra tick as at full length.
  Play({OneTick, OneTick, OneTick});
  ASSERT_EQ(recorder.ended.size(), 1u);
  EXPECT_EQ(recorder.ended[0].secondsPlayed, 2);
}

TEST_F(GameModelTest, PauseHidesTheLettersAndThePathsAndShowsThemUnchanged) {
  Start();
  // Submits KO so that there is a listed path to hide, then begins a new word on square 5, the C,
  // so that there is a yellow square to bring back.
  Play({0, 1, 1});
  Play({5});
  model.Pause();
  std::string captions;
  for (const FakeSquare& square : view.squares) captions += square.caption;
  EXPECT_EQ(captions, game::PausePattern);
  EXPECT_TRUE(view.pathsHidden);
  EXPECT_FALSE(view.clockRunning);
  model.Pause();
  captions.clear();
  for (const FakeSquare& square : view.squares) captions += square.caption;
  EXPECT_EQ(captions, KotBoard);
  EXPECT_FALSE(view.pathsHidden);
  // Only square 5 is yellow: KO was whitened when it was submitted, and the pause left the
  // unfinished word's colour alone.
  EXPECT_EQ(view.Colours(),
            "WWWWW"
            "YWWWW" +
                std::string(15, 'W'));
}

TEST_F(GameModelTest, TheEventsTellEachGameAndWordOnce) {
  SetDictionary({"KOT"});
  Start();
  ASSERT_EQ(recorder.begun.size(), 1u);
  // KOT for 3 points, then AB, which is not in the dictionary and scores 0, so the total reported
  // with the second word is still 3. The search adds KOT again as the third row, this time marked
  // as the computer's.
  Play({0, 1, 2, 2, 3, 4, 4});
  model.SearchWords();
  ASSERT_EQ(recorder.scored.size(), 3u);
  EXPECT_EQ(recorder.scored[0].row, (ScoredRow{"KOT", 3, {0, 1, 2}}));
  EXPECT_EQ(recorder.scored[1].totalScore, 3);
  EXPECT_FALSE(recorder.scored[1].byComputer);
  EXPECT_TRUE(recorder.scored[2].byComputer);
  EXPECT_EQ(recorder.scored[2].tableRow, 3);
  // A game abandoned for a new one does not end.
  model.NewGame();
  EXPECT_TRUE(recorder.ended.empty());
  EXPECT_EQ(recorder.begun.size(), 2u);
  // The letters can be compared here because NewGame was called directly; after Start the board no
  // longer matches its begin event.
  EXPECT_EQ(recorder.begun[1].letters, game::LettersOf(state.Board));
  // Set after the game began and still reported at its end: the event tells the length as it
  // stands when the game ends.
  model.SetMaxWordLength("7");
  // The second round finds the game over already, so only one end is recorded.
  Play({TimeUp, TimeUp});
  ASSERT_EQ(recorder.ended.size(), 1u);
  EXPECT_EQ(recorder.ended[0].letters, game::LettersOf(state.Board));
  EXPECT_EQ(recorder.ended[0].maxWordLength, 7);
  EXPECT_EQ(recorder.ended[0].totalScore, 0);
  EXPECT_TRUE(recorder.ended[0].rows.empty());
}

// A leading $ marks a hexadecimal number, so $A is 10. A negative number is taken as it stands,
// with no clamping, while a trailing space makes the whole text unreadable and gives 7.
TEST_F(GameModelTest, TheLengthBoxReadsTextThatIsNoNumberAsSeven) {
  const struct {
    const char* text;
    int length;
  } cases[] = {{"3", 3}, {"", 7}, {"$A", 10}, {"-2", -2}, {"5 ", 7}};
  for (const auto& [text, length] : cases) {
    model.SetMaxWordLength(text);
    EXPECT_EQ(state.MaxWordLength, length) << text;
  }
}

// "Czas gry", "Zakończ grę" and "Najkrótsze słowo": options taken by the next game.
class GameOptionsTest : public GameModelTest {
 protected:
  // Starts from the current settings and changes two fields, so the pump interval set by the
  // fixture survives. An empty gameSeconds means no time limit; leaving out shortestWord puts it
  // back to 1.
  void ChooseForTheNextGame(std::optional<int> gameSeconds, int shortestWord = 1) {
    PlaySettings settings = model.Settings();
    settings.gameSeconds = gameSeconds;
    settings.shortestWord = shortestWord;
    model.SetSettings(settings);
  }
  void Ticks(int count) {
    for (int tick = 0; tick < count; ++tick) model.Tick();
  }
  // "Pauza" after the end runs the clock for one tick, which finds the game over and leaves the
  // clock as it was; the game ends no second time.
  void ExpectPauseLeavesTheGameOver() {
    // Both values are taken before the pause, since the point is that neither the clock's text nor
    // the number of ends moves.
    const std::string clock = view.clock;
    const std::size_t ends = recorder.ended.size();
    model.Pause();
    EXPECT_TRUE(view.clockRunning);
    model.Tick();
    EXPECT_FALSE(view.clockRunning);
    EXPECT_EQ(model.CurrentPhase(), Phase::Over);
    EXPECT_EQ(view.clock, clock);
    EXPECT_EQ(recorder.ended.size(), ends);
  }
};

TEST_F(GameOptionsTest, EachLengthRunsToZeroAndTheTickAfterEndsIt) {
  const struct {
    int seconds;
    const char* full;
  } lengths[] = {{180, "3:00"}, {300, "5:00"}, {600, "10:00"}};
  // One model plays all three lengths, so the ends add up: the newest is read from the back, and
  // the final count of 3 also shows that the pauses in between added none.
  for (const auto& [seconds, full] : lengths) {
    SCOPED_TRACE(full);
    ChooseForTheNextGame(seconds);
    Start();
    EXPECT_EQ(view.clock, full);
    Ticks(seconds);
    EXPECT_EQ(view.clock, "0:00");
    EXPECT_EQ(model.CurrentPhase(), Phase::Running);
    model.Tick();
    EXPECT_EQ(model.CurrentPhase(), Phase::Over);
    ASSERT_FALSE(recorder.ended.empty());
    EXPECT_EQ(recorder.ended.back().secondsPlayed, seconds);
    EXPECT_EQ(recorder.ended.back().timeLimit, seconds);
    ExpectPauseLeavesTheGameOver();
  }
  EXPECT_EQ(recorder.ended.size(), 3u);
}

TEST_F(GameOptionsTest, WithoutALimitTheClockCountsUpUntilZakonczGre) {
  ChooseForTheNextGame(std::nullopt);
  Start();
  EXPECT_EQ(view.clock, "0:00");
  // Zero seconds left does not mean time is up in a game without a limit: the ticks that follow
  // count upwards and never end it.
  EXPECT_EQ(state.SecondsLeft, 0);
  // One second past the hour: 3601 is 60 times 60 plus 1, shown as 60:01, so the minutes are not
  // carried into hours.
  Ticks(3601);
  EXPECT_EQ(view.clock, "60:01");
  EXPECT_EQ(model.CurrentPhase(), Phase::Running);
  EXPECT_TRUE(recorder.ended.empty());
  model.FinishGame();
  EXPECT_EQ(model.CurrentPhase(), Phase::Over);
  ASSERT_EQ(recorder.ended.size(), 1u);
  EXPECT_EQ(recorder.ended[0].secondsPlayed, 3601);
  EXPECT_EQ(recorder.ended[0].timeLimit, std::nullopt);
  ExpectPauseLeavesTheGameOver();
}

// Running or paused, timed or not: the game ends at once, its clock stops where it stood, the
// board shows its letters and takes no clicks; pause works in every mode while the game runs.
TEST_F(GameOptionsTest, ZakonczGreEndsAGameRunningOrPausedInEveryMode) {
  SetDictionary({"KOT"});
  for (const std::optional<int> seconds : {std::optional<int>(180), std::optional<int>(300),
                                           std::optional<int>(600), std::optional<int>()}) {
    for (const bool paused : {false, true}) {
      SCOPED_TRACE(std::to_string(seconds.value_or(0)) + (paused ? " paused" : " running"));
      ChooseForTheNextGame(seconds);
      Start();
      // Moves each clock off its starting value, 3:00 to 2:55 or 0:00 to 0:05, so a clock that was
      // reset instead of stopped would show.
      Ticks(5);
      const std::string clock = view.clock;
      Play({0, 1});
      // Ending from a pause has more to do than ending a running game: the letters and the paths
      // are hidden and have to come back, which the caption and pathsHidden checks below look for.
      if (paused) {
        model.Pause();
        EXPECT_EQ(model.CurrentPhase(), Phase::Paused);
        EXPECT_FALSE(view.clockRunning);
      }
      const std::size_t ends = recorder.ended.size();
      model.FinishGame();
      EXPECT_EQ(model.CurrentPhase(), Phase::Over);
      EXPECT_FALSE(view.clockRunning);
      EXPECT_EQ(view.clock, clock);
      EXPECT_EQ(recorder.ended.size(), ends + 1);
      EXPECT_EQ(recorder.ended.back().secondsPlayed, 5);
      EXPECT_FALSE(view.pathsHidden);
      EXPECT_EQ(view.squares[0].caption, "K");
      // Square 2 touches the O and would extend KO in a running game, so Ignored can only come
      // from the game being over.
      EXPECT_EQ(model.Click(0, 2), ClickOutcome::Ignored);
      EXPECT_EQ(state.CurrentWord, "KO");  // left unsubmitted, as at 0:00
      model.FinishGame();                  // over already: nothing more
      EXPECT_EQ(recorder.ended.size(), ends + 1);
      ExpectPauseLeavesTheGameOver();
    }
  }
  // Before the first game there is nothing to end.
  GameState fresh;
  FakeGameView freshView;
  GameModel before(fresh, freshView, 1);
  Recorder none;
  before.AddObserver(none);
  before.FinishGame();
  EXPECT_EQ(before.CurrentPhase(), Phase::NoGameYet);
  EXPECT_TRUE(none.ended.empty());
}

TEST_F(GameOptionsTest, AShorterWordIsRefusedClearedAndNotListed) {
  // The refused words are in the dictionary too, so it is their length that turns them away and
  // not a failed lookup.
  SetDictionary({"K", "KO", "KOT"});
  const struct {
    int shortest;
    std::vector<int> clicks;  // ending with the click that submits
    std::string status;
    std::vector<std::string> listed;
  } cases[] = {
      {1, {0, 0}, "S\xB3owo \"K\" otrzymuje 1 punkty", {"K"}},
      {2, {0, 0}, "S\xB3owo \"K\" jest za kr\xF3tkie.", {}},
      {3, {0, 1, 1}, "S\xB3owo \"KO\" jest za kr\xF3tkie.", {}},
      {3, {0, 1, 2, 2}, "S\xB3owo \"KOT\" otrzymuje 3 punkty", {"KOT"}},
      {4, {0, 1, 2, 0}, "S\xB3owo \"KOT\" jest za kr\xF3tkie.", {}},
  };
  for (const auto& [shortest, clicks, status, listed] : cases) {
    SCOPED_TRACE(status);
    ChooseForTheNextGame(DefaultGameSeconds, shortest);
    Start();
    Play(clicks);
    EXPECT_EQ(view.Status(), status);
    EXPECT_EQ(ListedWords(), listed);
    EXPECT_EQ(state.CurrentWord, "");
    EXPECT_EQ(state.LastRow, -1);
    EXPECT_EQ(view.Colours(), std::string(25, 'W'));
    // The centre touches neither K, O nor T, so it could not extend an old word: Extended shows
    // that the refused word's last square was forgotten.
    EXPECT_EQ(model.Click(2, 2), ClickOutcome::Extended);  // a new word begins anywhere
  }
}

// With 4 and 3 the longer word comes first, KOTA before KOT, and KO and OT are left out. Where the
// shortest length exceeds the longest, as in 1 and 2 or 3 and 4, nothing is listed.
TEST_F(GameOptionsTest, KomputerListsOnlyWordsOfTheShortestLengthOrMore) {
  SetDictionary({"K", "KO", "OT", "KOT", "KOTA"});
  const struct {
    const char* maxLength;
    int shortest;
    std::vector<std::string> listed;
  } cases[] = {
      {"1", 1, {"K"}},           {"1", 2, {}},       {"2", 2, {"KO", "OT"}},
      {"4", 3, {"KOTA", "KOT"}}, {"4", 4, {"KOTA"}}, {"3", 4, {}},
  };
  for (const auto& [maxLength, shortest, listed] : cases) {
    SCOPED_TRACE(std::string(maxLength) + " " + std::to_string(shortest));
    ChooseForTheNextGame(DefaultGameSeconds, shortest);
    Start();
    model.SetMaxWordLength(maxLength);
    model.SearchWords();
    EXPECT_EQ(ListedWords(), listed);
  }
}

// The game in play keeps the rules it began with; the end tells them.
TEST_F(GameOptionsTest, OptionsTakeEffectWithTheNextGame) {
  SetDictionary({"KO"});
  Start();
  // Asks for no limit and three letters in the middle of a game. KO is still listed and the game
  // still ends at tick 301, both under the rules it began with.
  ChooseForTheNextGame(std::nullopt, 3);
  Play({0, 1, 1});
  EXPECT_EQ(ListedWords(), std::vector<std::string>{"KO"});
  EXPECT_EQ(model.RulesInPlay().shortestWord, 1);
  Ticks(301);
  ASSERT_EQ(recorder.ended.size(), 1u);
  EXPECT_EQ(recorder.ended[0].timeLimit, 300);
  EXPECT_EQ(recorder.ended[0].shortestWord, 1);
  EXPECT_TRUE(recorder.ended[0].properNamesKept);
  Start();
  EXPECT_EQ(view.clock, "0:00");
  Play({0, 1, 1});
  EXPECT_EQ(view.Status(), "S\xB3owo \"KO\" jest za kr\xF3tkie.");
  // This game has no limit, so no number of ticks would end it; it has to be finished by hand
  // before its rules can be read from the event.
  model.FinishGame();
  EXPECT_EQ(recorder.ended[1].timeLimit, std::nullopt);
  EXPECT_EQ(recorder.ended[1].shortestWord, 3);
}

class LongWorkTest : public GameModelTest {
 protected:
  // A list long enough for its load to pump (once per 40,000 lines, and before sorting).
  void WriteList(const std::string& name, const std::string& lastWord) {
    lists.Write(name, RepeatedLines("kot\n", 80000) + lastWord + "\n");
  }
  std::string PathOf(const std::string& name) const { return (lists.Path() / name).string(); }

  TempDir lists;
};

TEST_F(LongWorkTest, DuringALoadTheOtherLongWorkIsRefusedAndLookupsSeeTheOldList) {
  SetDictionary({"KOT"});
  Start();
  WriteList("a.txt", "pies");
  WriteList("b.txt", "mysz");
  bool enabledDuring = true;
  // A pump is where other input gets its turn, so the handler plays the part of a user acting in
  // the middle of the load. It acts at the first pump only, and the flag starts as true so that a
  // handler that never ran would fail the test.
  view.onPump = [&](int pump) {
    if (pump != 1) return;
    enabledDuring = view.longWorkEnabled;
    model.LoadDictionary(PathOf("b.txt"));
    model.SearchWords();
    Play({0, 1, 2, 2});  // looked up in the list as it stood before the load
  };
  model.LoadDictionary(PathOf("a.txt"));
  EXPECT_FALSE(enabledDuring);
  EXPECT_TRUE(view.longWorkEnabled);
  // A single row, from the clicks: had the search run as well, KOT would be there twice. The 3
  // points come from the old list.
  EXPECT_EQ(model.Rows(), (std::vector<ScoredRow>{{"KOT", 3, {0, 1, 2}}}));
  EXPECT_TRUE(state.Dictionary->Contains("PIES"));
  EXPECT_FALSE(state.Dictionary->Contains("MYSZ"));
  // 80,000 filler lines plus the last word. Both numbers agree, so repeated lines are kept and
  // counted.
  EXPECT_EQ(view.Status(), "Wczytano 80001 slow (z tego zapisano 80001)");
  // One save and one restore: the refused load inside the pump must not touch the focus the outer
  // one has saved.
  EXPECT_EQ(view.focusSaves, 1);
  EXPECT_EQ(view.focusRestores, 1);
}

TEST_F(LongWorkTest, ACloseDuringLongWorkStopsItAndClosesOnceItHasReturned) {
  SetDictionary({"KOT"});
  WriteList("a.txt", "pies");
  bool closedAtOnce = true;
  // Close answers false while long work is on the stack and only asks it to stop. When the work
  // has returned the view is told to close, and this time Close answers true.
  view.onPump = [&](int) { closedAtOnce = model.Close(); };
  view.onClose = [&] { EXPECT_TRUE(model.Close()); };
  model.LoadDictionary(PathOf("a.txt"));
  EXPECT_FALSE(closedAtOnce);
  EXPECT_EQ(view.pumps, 1);  // stopped at the first pump
  EXPECT_EQ(view.closes, 1);
  EXPECT_EQ(state.Dictionary, nullptr);  // released once nothing used it

  // The same for a search.
  state.Dictionary = std::make_unique<dict::WordList>();
  SetDictionary({"KOT", "KOTA"});
  Start();
  // The pump handler is still set, so the search is asked to close at its first pump too, before
  // it has listed anything.
  view.pumps = 0;
  model.SearchWords();
  EXPECT_EQ(view.pumps, 1);
  EXPECT_EQ(view.closes, 2);
  EXPECT_TRUE(model.Rows().empty());
}

TEST_F(LongWorkTest, ANewGameDuringASearchStopsItButALoadGoesOn) {
  SetDictionary({"KOT", "KOTA", "OKA"});
  Start();
  // A full search without a handler counts its pumps. The same search is then repeated on the same
  // board, so a pump number picked from this count falls at the same point. OKA is not listed,
  // since no A touches K.
  const int searchPumps = [&] {
    model.SearchWords();
    return view.pumps;
  }();
  ASSERT_EQ(ListedWords().size(), 2u);
  // At the pump after the first listed word: nothing more is listed for the old board.
  Start();
  view.pumps = 0;
  view.onPump = [&](int pump) {
    // Two pumps before the last, one word is listed and the other still to come. The count inside
    // the handler checks this, so a change in where the search pumps shows up here.
    if (pump != searchPumps - 2) return;
    EXPECT_EQ(ListedWords().size(), 1u);
    model.NewGame();
  };
  model.SearchWords();
  EXPECT_TRUE(model.Rows().empty());
  // Only the heading and the total are left: with two words the total stood in row 3, with none it
  // is in row 1.
  EXPECT_EQ(view.table.RowCount(), 2);
  EXPECT_TRUE(model.ClockRunning());

  WriteList("a.txt", "pies");
  // A new game at every pump, and still the last line of the file arrives: a load does not depend
  // on the board, so a new deal is no reason to stop it.
  view.onPump = [&](int) { model.NewGame(); };
  model.LoadDictionary(PathOf("a.txt"));
  EXPECT_TRUE(state.Dictionary->Contains("PIES"));
  EXPECT_TRUE(model.ClockRunning());
}

TEST_F(LongWorkTest, ASearchKeepsTheLengthItStartedWithAndClicksInsideItCount) {
  SetDictionary({"KOT", "KOTA"});
  Start();
  // The length drops to 3 at the first pump, yet KOTA with its four letters is still listed. The
  // clicks made there build KO, which outlives the search.
  view.onPump = [&](int pump) {
    if (pump != 1) return;
    model.SetMaxWordLength("3");
    Play({0, 1});
  };
  model.SearchWords();
  EXPECT_EQ(ListedWords(), (std::vector<std::string>{"KOTA", "KOT"}));
  EXPECT_EQ(state.CurrentWord, "KO");
  EXPECT_EQ(state.MaxWordLength, 3);
  // The search whitened the board at its end: the word goes on from its last square.
  EXPECT_EQ(view.Colours(), std::string(25, 'W'));
}

TEST_F(LongWorkTest, ALoadAskedForFromAMenuStartsAtTheNextTurnOfTheEventLoop) {
  WriteList("a.txt", "pies");
  // Only leaves a deferred call behind; neither a pump nor a change to the dictionary may happen
  // until the event loop runs it.
  model.AskToLoadDictionary(PathOf("a.txt"));
  EXPECT_EQ(view.pumps, 0);
  EXPECT_FALSE(state.Dictionary->Contains("PIES"));
  view.RunDeferredCalls();
  EXPECT_TRUE(state.Dictionary->Contains("PIES"));
}

TEST_F(LongWorkTest, AListThatCannotBeOpenedEmptiesTheDictionaryAndSaysSoInABox) {
  SetDictionary({"KOT"});
  // The old list is not kept as a fallback: KOT is gone as well. The failed load still has to
  // enable long work again, or no other list could be chosen.
  model.LoadDictionary(PathOf("missing.txt"));
  EXPECT_EQ(view.errors, std::vector<std::string>{"Nie mozna otworzyc pliku slownika!"});
  EXPECT_EQ(state.Dictionary->Count(), 0u);
  EXPECT_TRUE(view.longWorkEnabled);
}
