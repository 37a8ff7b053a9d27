/*
 * Builds one options menu whose state comes from the stored settings; the object keeps no copy of
 * the choices. Picking a game length or a shortest word changes that one field in the stored
 * options, refreshes the check marks and the clock's tooltip, and then emits GameOptionsChosen. A
 * context menu request on a target widget and the F10 key open the same menu.
 */
#include "GameMenu.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include "Cp1250Text.h"
#include "GameSettings.h"
#include "OptionTexts.h"

namespace wirdel::app {

namespace {

const QKeySequence MenuKey(Qt::Key_F10);
const QKeySequence FinishGameKey(Qt::CTRL | Qt::Key_E);

QString GameLengthName(std::optional<int> seconds) {
  return ui::ToQString(play::GameLengthName(seconds));
}

QString LettersName(int count) {
  return ui::ToQString(play::LettersName(count));
}

play::PlaySettings ChosenOptions() {
  play::PlaySettings options;
  settings::ReadGameOptions(options);
  return options;
}

}  // namespace

GameMenu::GameMenu(QWidget* window, const QList<QWidget*>& targets, QWidget* clock)
    : QObject(window), menu_(new QMenu(window)), clock_(clock) {
  menu_->setObjectName(QStringLiteral("GameMenu"));
  AddGameLengthEntries();
  AddShortestWordEntries();
  AddProperNamesEntry();
  menu_->addSeparator();
  AddFinishGameEntry(window);
  // The targets' events pass through eventFilter first, which opens this menu on a context menu
  // request.
  for (QWidget* target : targets) target->installEventFilter(this);
  auto* open = new QAction(this);
  open->setShortcut(MenuKey);
  // On the window, so the key works whichever control has the focus.
  window->addAction(open);
  connect(open, &QAction::triggered, this,
          [this] { menu_->popup(clock_->mapToGlobal(clock_->rect().bottomLeft())); });
  // Refreshed at each opening, in case the settings were changed elsewhere meanwhile.
  connect(menu_, &QMenu::aboutToShow, this, &GameMenu::ShowChosen);
  // The clock's tooltip can be seen before the menu is ever opened, so it is filled in now.
  ShowChosen();
}

void GameMenu::AddGameLengthEntries() {
  QMenu* lengths = menu_->addMenu(QStringLiteral("Czas gry"));
  auto* group = new QActionGroup(lengths);
  std::vector<std::optional<int>> choices(play::GameSecondsChoices.begin(),
                                          play::GameSecondsChoices.end());
  // The empty length is a choice too and comes after the fixed ones.
  choices.push_back(std::nullopt);
  for (const std::optional<int> seconds : choices) {
    QAction* entry = lengths->addAction(GameLengthName(seconds));
    entry->setCheckable(true);
    entry->setActionGroup(group);
    // The value is captured by copy, because the loop variable is gone by the time the entry is
    // picked.
    connect(entry, &QAction::triggered, this, [this, seconds] {
      ChooseOptions([seconds](play::PlaySettings& options) { options.gameSeconds = seconds; });
    });
    lengthEntries_.append(entry);
  }
}

void GameMenu::AddShortestWordEntries() {
  QMenu* shortest = menu_->addMenu(QStringLiteral("Najkrótsze słowo"));
  auto* group = new QActionGroup(shortest);
  for (int letters = 1; letters <= game::LongestShortestWord; ++letters) {
    QAction* entry = shortest->addAction(LettersName(letters));
    entry->setCheckable(true);
    entry->setActionGroup(group);
    connect(entry, &QAction::triggered, this, [this, letters] {
      ChooseOptions([letters](play::PlaySettings& options) { options.shortestWord = letters; });
    });
    shortestEntries_.append(entry);
  }
}

void GameMenu::AddProperNamesEntry() {
  properNamesEntry_ = menu_->addAction(QStringLiteral("Bez nazw własnych"));
  properNamesEntry_->setCheckable(true);
  // This choice is stored apart from the game options and does not emit GameOptionsChosen.
  connect(properNamesEntry_, &QAction::triggered, this, [this](bool leaveOut) {
    settings::RememberLeavesOutProperNames(leaveOut);
    ShowChosen();
  });
}

void GameMenu::AddFinishGameEntry(QWidget* window) {
  QAction* finish = menu_->addAction(QStringLiteral("Zakończ grę"));
  finish->setShortcut(FinishGameKey);
  // Added to the window too, so the shortcut works while the menu is closed.
  window->addAction(finish);
  connect(finish, &QAction::triggered, this, &GameMenu::FinishGameAsked);
}

// The change is applied to freshly read options, so the fields it does not touch are written back
// as they were read. Storing comes before the signal, so a receiver that reads the settings finds
// the new choice.
void GameMenu::ChooseOptions(const std::function<void(play::PlaySettings&)>& change) {
  play::PlaySettings options = ChosenOptions();
  change(options);
  settings::RememberGameOptions(options);
  ShowChosen();
  emit GameOptionsChosen();
}

void GameMenu::ShowChosen() {
  const play::PlaySettings options = ChosenOptions();
  // Entries are matched by their text, so the names must differ and come from the same function
  // that labelled them. setChecked does not emit triggered, so refreshing the marks stores
  // nothing.
  for (QAction* entry : lengthEntries_)
    entry->setChecked(entry->text() == GameLengthName(options.gameSeconds));
  for (QAction* entry : shortestEntries_)
    entry->setChecked(entry->text() == LettersName(options.shortestWord));
  const bool leaveOut = settings::LeavesOutProperNames();
  properNamesEntry_->setChecked(leaveOut);
  clock_->setToolTip(ui::ToQString(play::OptionsSummary(options, leaveOut)) +
                     QStringLiteral("\nOpcje: prawy przycisk lub %1; Zakończ grę: %2")
                         .arg(MenuKey.toString(QKeySequence::NativeText),
                              FinishGameKey.toString(QKeySequence::NativeText)));
}

void GameMenu::ShowLengthNote(QWidget* lengthBox, int maxWordLength) const {
  const std::optional<std::string> note =
      play::NothingToFindNote(ChosenOptions().shortestWord, maxWordLength);
  // An empty text removes a note left from an earlier setting.
  lengthBox->setToolTip(note ? ui::ToQString(*note) : QString());
}

bool GameMenu::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
  // Returning true ends the event here, so the widget does not open a context menu of its own.
  return true;
}

}  // namespace wirdel::app
