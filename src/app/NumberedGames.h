// What the window adds to the game for numbered boards and the record of games: "Gra o
// numerze…" (Ctrl+G), "Gra dnia" (Ctrl+D), "Kopiuj numer planszy", "Historia gier…" (Ctrl+H)
// and "Kopiuj wynik" as groups of the game's menu, each also a shortcut on the window; every
// played-out game written to the history file; the number of the board in play in the squares'
// tooltips and the clock's accessible description. The game itself, its texts and its status
// line stay as they are: nothing here pops up by itself. A command runs once the event that
// asked for it is handled, never inside a menu's own handling, where a dialog's event loop
// could delete the menu under Qt's feet.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "BoardNumber.h"
#include "GameEvents.h"
#include "GameModel.h"
#include "GameRecorder.h"

class QAction;
class QMenu;
class QWidget;

namespace wirdel::ui {
class TPanel;
}

namespace wirdel::app {

class NumberedGames : public QObject, private play::GameObserver {
  Q_OBJECT

 public:
  // Asks the player for a board number; none when they cancel.
  using NumberAsker = std::function<std::optional<game::BoardNumber>(QWidget* parent)>;

  // `squares` and `clock` name the board in play; `historyPath` is the history file's.
  NumberedGames(QWidget* window, play::GameModel& model, const play::GameState& state, QMenu* menu,
                const QList<QWidget*>& squares, ui::TPanel* clock, std::string historyPath);
  // Replaces the dialog "Gra o numerze…" opens.
  void SetNumberAsker(NumberAsker asker) { asker_ = std::move(asker); }

  // The commands, as the menu and the shortcuts run them.
  void AskForNumber();
  void DealDaily();
  void CopyNumber();
  void ShowHistory();
  void CopyResult();

  const play::GameRecorder& Recorder() const { return recorder_; }

 private:
  void AddBoardNumberEntries(QMenu* menu);
  void AddHistoryEntries(QMenu* menu);
  // An entry that runs `command` at the next turn of the event loop, and its shortcut on the
  // window, which works whichever control has the focus.
  QAction* AddEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                    void (NumberedGames::*command)());
  void OnGameBegan(const play::GameBegan& began) override;
  void NameBoard(const QString& board);

  QWidget* window_;
  play::GameModel& model_;
  QList<QWidget*> squares_;
  ui::TPanel* clock_;
  play::GameRecorder recorder_;
  NumberAsker asker_;
};

// The dialog "Gra o numerze…" (BoardNumberDialog), modal.
std::optional<game::BoardNumber> AskForBoardNumber(QWidget* parent);

}  // namespace wirdel::app
