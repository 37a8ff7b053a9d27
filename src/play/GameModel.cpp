/*
 * Runs the game behind the window: commands and clock ticks come in, change the shared state and
 * the word being built, and are shown through the view, after which observers are told. Phase and
 * gameUnderway_ are separate, because the clock can run with no game underway. Loading and
 * searching pump events while they work, so other commands can arrive in the middle; LongWorkScope
 * marks that time, and stopLongWork_ is how those commands ask the work to end. Settings are
 * copied when a board is dealt, so a game keeps the rules it began with.
 */
#include "GameModel.h"

#include <algorithm>

#include "ClockText.h"
#include "DictionaryLoader.h"
#include "GameMessages.h"
#include "IntegerText.h"
#include "LetterPool.h"
#include "SearchListing.h"
#include "ShortestWord.h"
#include "WordPoints.h"
#include "WordSearch.h"
#include "WordTable.h"
#include "WorkHost.h"

namespace wirdel::play {

namespace {

// Loads take every pump they offer: one per 40,000 lines is rare enough.
constexpr std::chrono::milliseconds LoadPumpInterval(0);

// Only the first `length` entries belong to the word, so the rest are left behind.
game::SquarePath SquaresOf(const search::BoardPath& path) {
  return {path.squares.begin(), path.squares.begin() + path.length};
}

bool OnPath(const game::SquarePath& path, int square) {
  return std::find(path.begin(), path.end(), square) != path.end();
}

}  // namespace

GameModel::GameModel(GameState& state, GameView& view, std::uint32_t seed)
    : state_(state), view_(view) {
  // The squares get their labels first, since the colouring and the pattern below are given
  // nothing but the board.
  for (int row = 0; row < game::BoardSize; ++row) {
    for (int column = 0; column < game::BoardSize; ++column)
      state_.Board[row][column].Label = &view_.Square(row, column);
  }
  game::WriteTableHeader(view_.Table());
  random_.Seed(seed);
  game::ApplyLetterColors(state_.Board);
  view_.SetClockRunning(false);
  game::ShowPattern(state_.Board, game::StartPattern);
  // The clock the game has always started with, whatever the next game's length.
  view_.ShowClock(game::ClockText(DefaultGameSeconds));
  view_.SetPathsHidden(true);
}

// A game underway keeps its length and shortest word; Deal takes up the new ones. The search's
// pump interval is read from settings_ directly, so it changes with the next search.
void GameModel::SetSettings(const PlaySettings& settings) {
  settings_ = settings;
  if (!anyGameBegun_) inPlay_ = settings;
}

// Only the pointer is kept, so the observer must live as long as the model raises events.
// Observers are called in the order they were added.
void GameModel::AddObserver(GameObserver& observer) {
  observers_.push_back(&observer);
}

void GameModel::NewGame() {
  // The board's number is the generator's state before its first draw.
  Deal(random_, random_.State(), false);
}

// The board comes from a generator of its own, so random_ does not move on and the next NewGame
// continues its own sequence.
void GameModel::NewNumberedGame(game::BoardNumber number, bool daily) {
  game::LcgRandom numbered(number);
  Deal(numbered, number, daily);
}

// Common to both kinds of new game. The word, the table, the rows and the score are all reset
// before the observers hear of the game, so they see the new one only.
void GameModel::Deal(game::LcgRandom& random, game::BoardNumber number, bool daily) {
  // A search would go on adding words of the old board to the new table. A load touches neither
  // board nor table and may continue.
  if (runningWork_ == LongWork::Searching) stopLongWork_ = true;
  game::DrawBoard(state_.Board, random);
  boardNumber_ = number;
  daily_ = daily;
  notWhite_ = 0;
  word_.Clear();
  state_.CurrentWord.clear();
  state_.LastRow = -1;
  state_.LastCol = -1;
  view_.ShowWord("");
  game::ResetTable(view_.Table());
  rows_.clear();
  view_.ClearRowPaths();
  view_.SetPathsHidden(false);
  state_.TotalScore = 0;
  inPlay_ = settings_;
  // Without a limit no seconds are left, and the clock shows those played.
  state_.SecondsLeft = inPlay_.gameSeconds.value_or(0);
  view_.ShowClock(game::ClockText(state_.SecondsLeft));
  view_.SetClockRunning(true);
  phase_ = Phase::Running;
  anyGameBegun_ = true;
  gameUnderway_ = true;
  secondsPlayed_ = 0;
  view_.FocusTable();
  for (GameObserver* observer : observers_) observer->OnGameBegan({Letters(), number, daily});
}

void GameModel::Tick() {
  const bool timed = inPlay_.gameSeconds.has_value();
  // Also the tick of the second "Pauza" gives a clock that was stopped: before the first game, or
  // after any end, which then leaves the clock as it was.
  if (!gameUnderway_ || (timed && state_.SecondsLeft <= 0)) {
    EndGame();
    return;
  }
  // A timed game ends on the tick after the one that shows zero: from 60 seconds, ticks 1 to 60
  // count down to 0, and tick 61 goes to EndGame with secondsPlayed_ at 60.
  ++secondsPlayed_;
  if (timed) --state_.SecondsLeft;
  view_.ShowClock(game::ClockText(timed ? state_.SecondsLeft : secondsPlayed_));
}

// A paused game is still underway and can be finished; without a game underway nothing happens,
// not even to the clock.
void GameModel::FinishGame() {
  if (!gameUnderway_) return;
  // A game that ends shows its board, as one that ran out of time does.
  if (phase_ == Phase::Paused) {
    game::ShowPattern(state_.Board, "");
    view_.SetPathsHidden(false);
  }
  EndGame();
}

void GameModel::EndGame() {
  view_.SetClockRunning(false);
  phase_ = anyGameBegun_ ? Phase::Over : Phase::NoGameYet;
  if (!gameUnderway_) return;
  // Cleared before the observers are called, so a further call only stops the clock and the end is
  // told once.
  gameUnderway_ = false;
  // The event holds copies, so an observer that deals a new game does not change what the
  // observers after it receive.
  const GameEnded ended{Letters(),
                        state_.MaxWordLength,
                        rows_,
                        state_.TotalScore,
                        secondsPlayed_,
                        inPlay_.gameSeconds,
                        inPlay_.shortestWord,
                        loadedProperNames_ == dict::ProperNames::Kept,
                        boardNumber_.value_or(0),
                        daily_};
  for (GameObserver* observer : observers_) observer->OnGameEnded(ended);
}

// Switches between paused and running. While paused the pattern covers the board and the word
// paths are hidden too, so the pause gives no time to study the letters.
void GameModel::Pause() {
  const bool pausing = ClockRunning();
  if (pausing) {
    phase_ = Phase::Paused;
  } else {
    // Before the first game and after the end too: the clock runs until its next tick.
    phase_ = Phase::Running;
  }
  view_.SetClockRunning(!pausing);
  game::ShowPattern(state_.Board, pausing ? game::PausePattern : "");
  view_.SetPathsHidden(pausing);
}

void GameModel::SetMaxWordLength(const std::string& text) {
  state_.MaxWordLength = game::ParseIntegerOr(text, 7);
}

// A click on a coloured square submits the word, whichever of its squares it is; a white one must
// touch the last square. With the last square at 7 (row 1, column 2), 12 (row 2, column 2) extends
// the word and 9 (row 1, column 4) is ignored.
ClickOutcome GameModel::Click(int row, int column) {
  if (!ClockRunning()) return ClickOutcome::Ignored;
  const int clicked = row * game::BoardSize + column;
  if (notWhite_ & game::SquareBit(clicked)) {
    SubmitWord();
    return ClickOutcome::Submitted;
  }
  const bool noWordYet = state_.LastRow == -1 && state_.LastCol == -1;
  // The last square itself may follow too: after "Komputer" whitens the board it is white.
  const int last = state_.LastRow * game::BoardSize + state_.LastCol;
  if (!noWordYet && clicked != last && !game::SquaresTouch(last, clicked))
    return ClickOutcome::Ignored;
  state_.LastRow = row;
  state_.LastCol = column;
  // This fixes the path shown so far, so letters typed later can no longer move the squares before
  // this one.
  word_.AddClickedSquare(clicked);
  state_.CurrentWord += state_.Board[row][column].Letter;
  view_.ShowWord(state_.CurrentWord);
  PaintSquare(clicked, game::Yellow);
  return ClickOutcome::Extended;
}

// Refused or scored, the word is gone afterwards. An unknown word is listed too, with 0 points, so
// submitting it again finds it already listed.
void GameModel::SubmitWord() {
  const std::string word = state_.CurrentWord;
  const game::SquarePath path = word_.Shown();
  if (!word.empty()) {
    WhitenBoard();
    if (game::IsTooShort(word, inPlay_.shortestWord)) {
      view_.ShowStatus(game::WordTooShortMessage(word));
    } else if (Listed(word)) {
      view_.ShowStatus(game::WordAlreadyListedMessage(word));
    } else {
      game::StringGrid& table = view_.Table();
      // From here until FinishScoredRow the table has no total row: the word has taken its place.
      const int row = game::BeginScoredRow(table, word);
      view_.SetRowPath(row, path);
      view_.ShowStatus(game::CheckingWordMessage(word));
      // Only the status line is repainted: handling clicks or commands here could change the
      // word or the table in the middle of the check.
      view_.RepaintStatus();
      const bool found = Contains(word);
      const int points = found ? game::WordPoints(word) : 0;
      // Added before FinishScoredRow and AddRow, which both pass on the new total.
      state_.TotalScore += points;
      view_.ShowStatus(game::WordCheckedMessage(word, found));
      game::FinishScoredRow(table, row, points, state_.TotalScore);
      view_.ShowTableEnd();
      AddRow({word, points, path}, row, false);
    }
  }
  state_.LastRow = -1;
  state_.LastCol = -1;
  state_.CurrentWord.clear();
  word_.Clear();
}

// Goes by rows_, which holds the computer's words as well, so the player cannot score one of those
// again.
bool GameModel::Listed(const std::string& word) const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [&word](const ScoredRow& row) { return row.word == word; });
}

// With no dictionary no word is found, so submitted words earn 0.
bool GameModel::Contains(const std::string& word) const {
  return state_.Dictionary && state_.Dictionary->Contains(word);
}

void GameModel::AddRow(const ScoredRow& row, int tableRow, bool byComputer) {
  rows_.push_back(row);
  const WordScored scored{row, tableRow, state_.TotalScore, byComputer};
  for (GameObserver* observer : observers_) observer->OnWordScored(scored);
}

bool GameModel::TypeLetter(char letter) {
  if (!ClockRunning()) return false;
  // A copy is needed: Shown() returns a reference to the very path that the new letter replaces.
  const game::SquarePath before = word_.Shown();
  if (!word_.TypeLetter(letter, Letters())) {
    view_.Beep();
    return false;
  }
  ShowWordInProgress(before);
  return true;
}

void GameModel::TakeBackLetter() {
  if (!ClockRunning()) return;
  const game::SquarePath before = word_.Shown();
  word_.TakeBackLetter(Letters());
  ShowWordInProgress(before);
}

void GameModel::DropWord() {
  if (!ClockRunning()) return;
  // The whole board is whitened at once, so ShowWordInProgress gets an empty earlier path and has
  // only the text and the last square to reset.
  WhitenBoard();
  word_.Clear();
  ShowWordInProgress({});
}

void GameModel::SubmitKey() {
  if (ClockRunning()) SubmitWord();
}

// Repaints just the difference between the two paths, as a typed letter may move earlier ones.
// Going from squares 0, 1 to 0, 5, 6 whitens 1, colours 5 and 6 and leaves 0 alone.
void GameModel::ShowWordInProgress(const game::SquarePath& shownBefore) {
  const game::SquarePath& shown = word_.Shown();
  for (int square : shownBefore) {
    if (!OnPath(shown, square)) PaintSquare(square, game::White);
  }
  for (int square : shown) {
    if (!OnPath(shownBefore, square)) PaintSquare(square, game::Yellow);
  }
  state_.CurrentWord = word_.Text(Letters());
  // Click measures the next square from these, so they must follow the shown path; -1 in both
  // means no word. A path ending in 13 gives row 2, column 3.
  state_.LastRow = shown.empty() ? -1 : shown.back() / game::BoardSize;
  state_.LastCol = shown.empty() ? -1 : shown.back() % game::BoardSize;
  view_.ShowWord(state_.CurrentWord);
}

// Does nothing while other long work runs. A stopped load keeps the old words and path; a failed
// one empties the list and forgets the path.
void GameModel::LoadDictionary(const std::string& path, dict::ProperNames properNames) {
  if (runningWork_ != LongWork::None) return;
  // Declared first so that it is destroyed last: its destructor may close the window, and by then
  // the host and the unfinished list are gone.
  const LongWorkScope scope(*this, LongWork::Loading);
  // Lookups keep using the old words until the new list is complete and sorted.
  auto loaded = std::make_unique<dict::WordList>();
  WorkHost host(view_, stopLongWork_, LoadPumpInterval);
  const dict::DictionaryLoadOutcome outcome =
      dict::LoadDictionary(path, state_.MaxWordLength, host, *loaded, properNames).outcome;
  if (outcome == dict::DictionaryLoadOutcome::Loaded) {
    state_.Dictionary = std::move(loaded);
    dictionaryPath_ = path;
    loadedProperNames_ = properNames;
  } else if (outcome != dict::DictionaryLoadOutcome::Stopped) {
    if (state_.Dictionary) state_.Dictionary->Clear();
    dictionaryPath_.clear();
    view_.ShowError(dict::LoadFailureMessage(outcome), "Error");
  }
}

// The path is captured by value because the caller's string may be gone when the view runs this.
// If long work is underway at that moment, LoadDictionary returns without loading.
void GameModel::AskToLoadDictionary(const std::string& path, dict::ProperNames properNames) {
  view_.RunLater([this, path, properNames] { LoadDictionary(path, properNames); });
}

// Searches first and lists afterwards; a stop is checked after each half. It needs a dictionary
// and no other long work.
void GameModel::SearchWords() {
  if (runningWork_ != LongWork::None || !state_.Dictionary) return;
  const LongWorkScope scope(*this, LongWork::Searching);
  WhitenBoard();
  WorkHost host(view_, stopLongWork_, settings_.searchPumpInterval);
  // The search keeps the letters and the length it started with.
  search::BoardSearchResult result =
      search::SearchWords(Letters(), state_.MaxWordLength, *state_.Dictionary, host);
  // Done before listing, so short words get neither a row nor points.
  search::LeaveOutShortWords(result, inPlay_.shortestWord);
  state_.ProgressBase = result.progress.base;
  state_.ProgressStep = result.progress.step;
  if (result.stopped) return;
  // Only now, so a search stopped before listing leaves the words found earlier.
  state_.FoundWords.clear();
  const bool listedAll =
      search::ListSearchResult(result, view_.Table(), state_.TotalScore, host,
                               [this](const search::ListedWord& word, int row) {
                                 state_.FoundWords.push_back(word.text);
                                 const game::SquarePath path = SquaresOf(word.path);
                                 view_.SetRowPath(row, path);
                                 AddRow({word.text, game::WordPoints(word.text), path}, row, true);
                               });
  if (!listedAll) return;
  // Squares may have been coloured while the work pumped events, so the board is whitened a second
  // time.
  WhitenBoard();
  host.FinalPump();
}

// False means not yet: the running work is told to stop, and LongWorkScope asks the view to close
// once that work has ended.
bool GameModel::Close() {
  if (runningWork_ != LongWork::None) {
    // The running work still uses the lists: stop it, and close once it has returned.
    stopLongWork_ = true;
    closePending_ = true;
    return false;
  }
  state_.Dictionary.reset();
  state_.FoundWords.clear();
  return true;
}

// The stop flag is cleared at the start so that an earlier request cannot end the new work. Focus
// is saved before the commands are disabled, since a disabled control cannot keep it.
GameModel::LongWorkScope::LongWorkScope(GameModel& model, LongWork kind) : model_(model) {
  model_.runningWork_ = kind;
  model_.stopLongWork_ = false;
  model_.view_.SaveFocus();
  model_.view_.SetLongWorkCommandsEnabled(false);
}

// Runs on every way out of the work, early returns included. The work is marked as ended before
// the view is asked to close, so a Close that follows no longer finds it running.
GameModel::LongWorkScope::~LongWorkScope() {
  model_.runningWork_ = LongWork::None;
  model_.stopLongWork_ = false;
  model_.view_.SetLongWorkCommandsEnabled(true);
  model_.view_.AnnounceStatus();
  model_.view_.RestoreFocus();
  if (model_.closePending_) {
    model_.closePending_ = false;
    model_.view_.Close();
  }
}

// Marks and mask are cleared together: a bit left behind would make a click on a white square
// submit the word. The word itself is not touched.
void GameModel::WhitenBoard() {
  game::ResetSearchMarks(state_.Board);
  notWhite_ = 0;
}

// Keeps notWhite_ in step with the labels, so Click can test a bit instead of asking for a colour.
// Square 13 is Board[2][3] and bit 13.
void GameModel::PaintSquare(int square, game::TColor color) {
  state_.Board[square / game::BoardSize][square % game::BoardSize].Label->SetBackground(color);
  if (color == game::White) {
    notWhite_ &= ~game::SquareBit(square);
  } else {
    notWhite_ |= game::SquareBit(square);
  }
}

game::BoardLetters GameModel::Letters() const {
  return game::LettersOf(state_.Board);
}

}  // namespace wirdel::play
