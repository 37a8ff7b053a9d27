// What the window adds to the game for numbered boards and the record of games: "Gra o
// numerze…", "Gra dnia", "Kopiuj numer planszy", "Historia gier…" and "Kopiuj wynik" in the
// game's menu; every played-out game written to the history file; the number of the board in
// play in the clock's and the squares' tooltips and the clock's accessible description. The
// game itself, its texts and its status line stay as they are: nothing here pops up by itself.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "BoardNumber.h"
#include "GameEvents.h"
#include "GameMenu.h"
#include "GameModel.h"
#include "GameRecorder.h"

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
  NumberedGames(QWidget* window, play::GameModel& model, const play::GameState& state,
                GameMenu& menu, const QList<QWidget*>& squares, ui::TPanel* clock,
                std::string historyPath);
  // Replaces the dialog "Gra o numerze…" opens.
  void SetNumberAsker(NumberAsker asker) { asker_ = std::move(asker); }

  // The commands, as the menu and the shortcuts run them.
  void AskForNumber();
  void DealDaily();
  void CopyNumber() const;
  void ShowHistory();
  void CopyResult() const;

  const play::GameRecorder& Recorder() const { return recorder_; }

 private:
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
