// The game's menu: a context menu on the board and the clock (a right click, or the Menu key
// wherever the focused control has no menu of its own), whose entries are also the window's
// shortcuts. Each group of entries comes from a function of its own below, so a new group joins
// without touching the others. An entry runs once the menu's own event is handled, never
// inside it: a dialog or long work started there could delete the menu under Qt's feet.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QPoint;
class QWidget;

namespace wirdel::app {

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Opens on `window` and on each of `places` (the squares, the clock).
  GameMenu(QWidget* window, const QList<QWidget*>& places);

  // Whether an entry can run now; one without runs whenever asked.
  using Condition = std::function<bool()>;

  // An entry of the menu, also a shortcut on the whole window. It is shown disabled, and its
  // shortcut does nothing, while `runs` says no.
  QAction* AddEntry(const QString& text, const QKeySequence& shortcut, std::function<void()> run,
                    Condition runs = {});
  void AddSeparator();
  const QList<QAction*>& Entries() const { return entries_; }

  // The menu, at `where` on `place`; what the right click and the Menu key open.
  void Open(QWidget* place, const QPoint& where);

 private:
  QWidget* window_;
  QList<QAction*> entries_;
  QList<Condition> conditions_;
};

// "Gra o numerze…" (Ctrl+G), "Gra dnia" (Ctrl+D) and "Kopiuj numer planszy".
struct BoardNumberCommands {
  std::function<void()> askForNumber;
  std::function<void()> dealDaily;
  std::function<void()> copyNumber;
};
void AddBoardNumberEntries(GameMenu& menu, const BoardNumberCommands& commands);

// "Historia gier…" (Ctrl+H) and "Kopiuj wynik" (of the last game played out here, once there
// is one).
struct HistoryCommands {
  std::function<void()> showHistory;
  std::function<void()> copyResult;
  GameMenu::Condition resultToCopy;
};
void AddHistoryEntries(GameMenu& menu, const HistoryCommands& commands);

}  // namespace wirdel::app
