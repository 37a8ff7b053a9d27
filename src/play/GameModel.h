// The game's course, whichever window shows it: the phases of a game and its clock, the click
// and key rules of the word being built, submitting and scoring, the word table's rows, and the
// rules of long work (a load or a search, during which the window's events still run). Driven by
// plain calls from a window's handlers; it draws through GameView and tells GameObservers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BoardNumber.h"
#include "GameEvents.h"
#include "GameState.h"
#include "GameView.h"
#include "LcgRandom.h"
#include "PlaySettings.h"
#include "ProperNames.h"
#include "ScoredRow.h"
#include "SquareSet.h"
#include "TypedWord.h"

namespace wirdel::play {

enum class Phase {
  NoGameYet,
  Running,  // the clock runs and clicks count; also the brief run "Pauza" gives a stopped clock
  Paused,
  Over,  // the tick after 0:00 stopped the clock, or "Zakończ grę" ended the game
};

enum class ClickOutcome { Extended, Submitted, Ignored };

class GameModel {
 public:
  // Binds the board to the view's squares and shows the window as it starts: the table's header,
  // the start pattern in the letter colours, "5:00" on a stopped clock. Boards are drawn from a
  // generator seeded with `seed` (the window passes the start second).
  GameModel(GameState& state, GameView& view, std::uint32_t seed);
  GameModel(const GameModel&) = delete;
  GameModel& operator=(const GameModel&) = delete;

  // Not owned; it must outlive the model or never hear from it again.
  void AddObserver(GameObserver& observer);
  const PlaySettings& Settings() const { return settings_; }
  // Taken by the next game; before the first game also by what runs until then.
  void SetSettings(const PlaySettings& settings);

  // "Nowa gra": a new board and a full clock, at any moment; stops a running search.
  void NewGame();
  // Board `number` dealt as "Nowa gra" deals, from a generator of its own, so the boards
  // "Nowa gra" deals afterwards stay as they would have been. `daily`: the board of the day.
  void NewNumberedGame(game::BoardNumber number, bool daily);
  // The clock's second: counts down, and the tick after 0:00 stops the clock and ends the game;
  // without a limit it counts the time played up. Once the game is over, it stops the clock.
  void Tick();
  // "Zakończ grę": ends the game under way, running or paused, as the tick after 0:00 ends it.
  void FinishGame();
  // "Pauza": stops the clock and hides the letters, or runs it again and shows them.
  void Pause();
  // The length box's text (Windows-1250); text that is no number means 7.
  void SetMaxWordLength(const std::string& text);

  // A click on square (row, column).
  ClickOutcome Click(int row, int column);
  // Keys that build the word. A letter is false, with a beep, when no path takes it.
  bool TypeLetter(char letter);
  void TakeBackLetter();
  void DropWord();
  void SubmitKey();

  // "Słownik" and a list the player chose: loads the list at `path` (the file system's bytes),
  // its proper names kept or left out.
  void LoadDictionary(const std::string& path,
                      dict::ProperNames properNames = dict::ProperNames::Kept);
  // The same, asked for from a menu, a dialog or a drop: it starts once that event is handled,
  // never inside it (a pump inside a menu's own handling could delete the menu).
  void AskToLoadDictionary(const std::string& path,
                           dict::ProperNames properNames = dict::ProperNames::Kept);
  // "Komputer": lists every dictionary word the board holds up to the maximum length.
  void SearchWords();
  // The window asks to close: true when it may close now (the lists are released); false while
  // long work runs, which is asked to stop, and the window is closed once it has returned.
  bool Close();

  Phase CurrentPhase() const { return phase_; }
  bool ClockRunning() const { return phase_ == Phase::Running; }
  bool LongWorkRunning() const { return runningWork_ != LongWork::None; }
  bool WordInProgress() const { return !state_.CurrentWord.empty(); }
  // The length and shortest word of the game in play (or of the last one, once it is over).
  const PlaySettings& RulesInPlay() const { return inPlay_; }
  // The word table's rows, player's and computer's, in the table's order.
  const std::vector<ScoredRow>& Rows() const { return rows_; }
  // The number of the board dealt last, if any.
  std::optional<game::BoardNumber> BoardNumber() const { return boardNumber_; }
  // The file of the list that lookups use, as it was loaded; empty while none is.
  const std::string& DictionaryPath() const { return dictionaryPath_; }

 private:
  enum class LongWork { None, Loading, Searching };
  // Long work from its start to however its handler returns.
  class LongWorkScope {
   public:
    LongWorkScope(GameModel& model, LongWork kind);
    ~LongWorkScope();
    LongWorkScope(const LongWorkScope&) = delete;
    LongWorkScope& operator=(const LongWorkScope&) = delete;

   private:
    GameModel& model_;
  };

  // Deals the board `random` draws next, numbered `number`, and starts its clock.
  void Deal(game::LcgRandom& random, game::BoardNumber number, bool daily);
  void SubmitWord();
  bool Listed(const std::string& word) const;
  bool Contains(const std::string& word) const;
  void AddRow(const ScoredRow& row, int tableRow, bool byComputer);
  void EndGame();
  // Every square white: after a submitted or dropped word, and around a search.
  void WhitenBoard();
  void PaintSquare(int square, game::TColor color);
  // Repaints the squares that left or joined the shown path, and the word's fields and box.
  void ShowWordInProgress(const game::SquarePath& shownBefore);
  game::BoardLetters Letters() const;

  GameState& state_;
  GameView& view_;
  PlaySettings settings_;
  PlaySettings inPlay_;
  // How the list in use was loaded.
  dict::ProperNames loadedProperNames_ = dict::ProperNames::Kept;
  std::vector<GameObserver*> observers_;
  game::LcgRandom random_;
  Phase phase_ = Phase::NoGameYet;
  bool anyGameBegun_ = false;
  bool gameUnderway_ = false;  // begun and not yet ended: only such a game can end
  int secondsPlayed_ = 0;
  std::optional<game::BoardNumber> boardNumber_;
  bool daily_ = false;
  std::string dictionaryPath_;
  // Squares that are not white: the word's yellow squares, and all of them before the first game
  // (their colour then is the window's own). A click on one submits.
  game::SquareSet notWhite_ = game::SquareBit(game::SquareCount) - 1;
  game::TypedWord word_;
  std::vector<ScoredRow> rows_;
  LongWork runningWork_ = LongWork::None;
  bool stopLongWork_ = false;
  bool closePending_ = false;
};

}  // namespace wirdel::play
