/*
 * Adds the numbered-board and history commands to the game's menu and follows the model to name
 * the board in play. A picked entry or its shortcut queues a command, which then calls the model,
 * opens a dialog or fills the clipboard. News comes back the other way: the model tells its
 * observers that a game has begun, and the squares' tooltips and the clock's description are
 * renewed. The recorder is a second observer, whose last game and file path the history commands
 * use.
 */
#include "NumberedGames.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "AccessibleNames.h"
#include "BoardNumberDialog.h"
#include "CalendarDate.h"
#include "Cp1250Text.h"
#include "GameHistory.h"
#include "HandlerGuard.h"
#include "HistoryDialog.h"
#include "HistoryFigures.h"
#include "LocalTime.h"
#include "TPanel.h"

namespace wirdel::app {

namespace {

const QString MenuHint = QStringLiteral(
    "Menu gry: prawy przycisk myszy, F10 albo klawisz Menu (Ctrl+G gra o numerze, Ctrl+D gra "
    "dnia, Ctrl+H historia gier)");

// Board 37 dealt as the daily game gives "Plansza nr 37 (gra dnia)"; the same board asked for by
// number goes without the ending.
QString BoardName(const play::GameBegan& began) {
  QString name = QStringLiteral("Plansza nr %1").arg(began.boardNumber.value_or(0));
  if (began.daily) name += QStringLiteral(" (gra dnia)");
  return name;
}

}  // namespace

NumberedGames::NumberedGames(QWidget* window, play::GameModel& model, const play::GameState& state,
                             QMenu* menu, const QList<QWidget*>& squares, ui::TPanel* clock,
                             std::string historyPath)
    : QObject(window),
      window_(window),
      model_(model),
      squares_(squares),
      clock_(clock),
      recorder_(model, state, std::move(historyPath)),
      asker_(AskForBoardNumber) {
  model.AddObserver(recorder_);
  model.AddObserver(*this);
  menu->addSeparator();
  AddBoardNumberEntries(menu);
  menu->addSeparator();
  AddHistoryEntries(menu);
  // No game has begun yet, so the squares show just the hint on where the menu is.
  NameBoard(QString());
}

void NumberedGames::AddBoardNumberEntries(QMenu* menu) {
  AddEntry(menu, QStringLiteral("Gra o numerze…"), QKeySequence(Qt::CTRL | Qt::Key_G),
           &NumberedGames::AskForNumber);
  AddEntry(menu, QStringLiteral("Gra dnia"), QKeySequence(Qt::CTRL | Qt::Key_D),
           &NumberedGames::DealDaily);
  AddEntry(menu, QStringLiteral("Kopiuj numer planszy"), QKeySequence(),
           &NumberedGames::CopyNumber);
}

void NumberedGames::AddHistoryEntries(QMenu* menu) {
  AddEntry(menu, QStringLiteral("Historia gier…"), QKeySequence(Qt::CTRL | Qt::Key_H),
           &NumberedGames::ShowHistory);
  QAction* copyResult =
      AddEntry(menu, QStringLiteral("Kopiuj wynik"), QKeySequence(), &NumberedGames::CopyResult);
  // Only once a game has been played out here.
  connect(menu, &QMenu::aboutToShow, this,
          [this, copyResult] { copyResult->setEnabled(recorder_.LastGame().has_value()); });
}

QAction* NumberedGames::AddEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                                 void (NumberedGames::*command)()) {
  QAction* entry = menu->addAction(text);
  if (!shortcut.isEmpty()) {
    entry->setShortcut(shortcut);
    // An action's shortcut works only through a widget that holds the action; without this line it
    // would depend on the menu.
    window_->addAction(entry);
  }
  connect(entry, &QAction::triggered, this, [this, command] {
    // A zero timer fires once control is back in the event loop. With `this` as its context, the
    // call is dropped if this object is gone by then.
    QTimer::singleShot(
        0, this, [this, command] { ui::RunGuarded([this, command] { (this->*command)(); }); });
  });
  return entry;
}

void NumberedGames::AskForNumber() {
  if (const std::optional<game::BoardNumber> number = asker_(window_))
    model_.NewNumberedGame(*number, false);
}

// The date is taken when the command runs, so a window left open past midnight deals the new day's
// board.
void NumberedGames::DealDaily() {
  model_.NewNumberedGame(game::DailyBoardNumber(game::LocalNow().date), true);
}

void NumberedGames::CopyNumber() {
  if (const auto number = model_.BoardNumber())
    QGuiApplication::clipboard()->setText(QString::number(*number));
}

void NumberedGames::ShowHistory() {
  // Read again at each opening, so the dialog lists what the file holds now.
  const play::GameHistory history = play::ReadGameHistory(recorder_.HistoryPath());
  const QString failure =
      recorder_.TakeFailure()
          ? QStringLiteral("Nie udało się zapisać ostatniej gry w historii (%1).")
                .arg(QFile::decodeName(QByteArray::fromStdString(recorder_.HistoryPath())))
          : QString();
  ui::HistoryDialog dialog(window_, history.games, failure);
  connect(&dialog, &ui::HistoryDialog::ReplayAsked, this,
          [this](game::BoardNumber number) { model_.NewNumberedGame(number, false); });
  dialog.exec();
}

void NumberedGames::CopyResult() {
  // Checked here too, as the menu greys the entry only when it is about to show and this command
  // can be called directly.
  if (const auto& game = recorder_.LastGame())
    QGuiApplication::clipboard()->setText(ui::ToQString(play::ResultLine(*game)));
}

void NumberedGames::OnGameBegan(const play::GameBegan& began) {
  NameBoard(BoardName(began));
}

// The board's name is a hover away on every square and the clock, with where its menu is; a
// screen reader reads it as the clock's description.
void NumberedGames::NameBoard(const QString& board) {
  // The clock gets the name alone, as its description; its tooltip belongs to GameMenu, which
  // shows the options there.
  const QString tip = board.isEmpty() ? MenuHint : board + '\n' + MenuHint;
  for (QWidget* square : squares_) square->setToolTip(tip);
  ui::SetAccessibleDescriptionIfChanged(clock_, board);
}

std::optional<game::BoardNumber> AskForBoardNumber(QWidget* parent) {
  ui::BoardNumberDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Number();
}

}  // namespace wirdel::app
