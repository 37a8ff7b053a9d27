// The game's context menu, on the board and the clock: a right click on either, or F10 from any
// control. Its entries come in groups, one function each, so that other commands join the same
// menu as groups of their own. The options are remembered (GameSettings) as they are picked and
// taken by the next game, the proper names by the next load; the clock's tooltip shows them.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "PlaySettings.h"

class QAction;
class QMenu;
class QWidget;

namespace wirdel::app {

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Opens on a right click on any of `targets`, and on F10 under `clock`, which shows the
  // options in its tooltip.
  GameMenu(QWidget* window, const QList<QWidget*>& targets, QWidget* clock);

  QMenu* Menu() const { return menu_; }
  // Shows in the length box's tooltip when the shortest word is longer than `maxWordLength`.
  void ShowLengthNote(QWidget* lengthBox, int maxWordLength) const;

 signals:
  // "Czas gry" or "Najkrótsze słowo" changed: they are remembered, for the next game.
  void GameOptionsChosen();
  // "Zakończ grę" (Ctrl+E from any control).
  void FinishGameAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddGameLengthEntries();
  void AddShortestWordEntries();
  void AddProperNamesEntry();
  void AddFinishGameEntry(QWidget* window);
  // Remembers the options as `change` leaves them, for the next game.
  void ChooseOptions(const std::function<void(play::PlaySettings&)>& change);
  // Sets the entries' marks and the clock's tooltip from what is remembered.
  void ShowChosen();

  QMenu* menu_;
  QWidget* clock_;
  QList<QAction*> lengthEntries_;
  QList<QAction*> shortestEntries_;
  QAction* properNamesEntry_ = nullptr;
};

}  // namespace wirdel::app
