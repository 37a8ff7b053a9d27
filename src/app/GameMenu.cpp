#include "GameMenu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace wirdel::app {

GameMenu::GameMenu(QWidget* window, const QList<QWidget*>& places)
    : QObject(window), window_(window) {
  QList<QWidget*> all = places;
  all << window;
  for (QWidget* place : all) {
    place->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(place, &QWidget::customContextMenuRequested, this,
            [this, place](const QPoint& where) { Open(place, where); });
  }
}

QAction* GameMenu::AddEntry(const QString& text, const QKeySequence& shortcut,
                            std::function<void()> run, Condition runs) {
  auto* entry = new QAction(text, this);
  entry->setShortcut(shortcut);
  // On the window, so the shortcut works whichever control has the focus.
  entry->setShortcutContext(Qt::WindowShortcut);
  window_->addAction(entry);
  connect(entry, &QAction::triggered, this, [this, run = std::move(run), runs] {
    if (!runs || runs()) QTimer::singleShot(0, this, run);
  });
  entries_ << entry;
  conditions_ << runs;
  return entry;
}

void GameMenu::AddSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  entries_ << separator;
  conditions_ << Condition();
}

void GameMenu::Open(QWidget* place, const QPoint& where) {
  auto* menu = new QMenu(place);
  menu->setObjectName(QStringLiteral("GameMenu"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (qsizetype entry = 0; entry < entries_.size(); ++entry) {
    if (conditions_[entry]) entries_[entry]->setEnabled(conditions_[entry]());
  }
  menu->addActions(entries_);
  menu->popup(place->mapToGlobal(where));
}

void AddBoardNumberEntries(GameMenu& menu, const BoardNumberCommands& commands) {
  menu.AddEntry(QStringLiteral("Gra o numerze…"), QKeySequence(Qt::CTRL | Qt::Key_G),
                commands.askForNumber);
  menu.AddEntry(QStringLiteral("Gra dnia"), QKeySequence(Qt::CTRL | Qt::Key_D), commands.dealDaily);
  menu.AddEntry(QStringLiteral("Kopiuj numer planszy"), QKeySequence(), commands.copyNumber);
}

void AddHistoryEntries(GameMenu& menu, const HistoryCommands& commands) {
  menu.AddEntry(QStringLiteral("Historia gier…"), QKeySequence(Qt::CTRL | Qt::Key_H),
                commands.showHistory);
  menu.AddEntry(QStringLiteral("Kopiuj wynik"), QKeySequence(), commands.copyResult,
                commands.resultToCopy);
}

}  // namespace wirdel::app
