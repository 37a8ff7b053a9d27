#include "GameMenu.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include "GameSettings.h"

namespace wirdel::app {

namespace {

const QKeySequence MenuKey(Qt::Key_F10);
const QKeySequence FinishGameKey(Qt::CTRL | Qt::Key_E);

play::PlaySettings ChosenOptions() {
  play::PlaySettings options;
  settings::ReadGameOptions(options);
  return options;
}

}  // namespace

QString GameLengthName(std::optional<int> seconds) {
  if (!seconds) return QStringLiteral("bez limitu");
  const int minutes = *seconds / 60;
  return QStringLiteral("%1 %2").arg(minutes).arg(
      minutes >= 2 && minutes <= 4 ? QStringLiteral("minuty") : QStringLiteral("minut"));
}

QString LettersName(int count) {
  return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("litera")
                                                : count >= 2 && count <= 4
                                                    ? QStringLiteral("litery")
                                                    : QStringLiteral("liter"));
}

GameMenu::GameMenu(QWidget* window, const QList<QWidget*>& targets, QWidget* clock)
    : QObject(window), menu_(new QMenu(window)), clock_(clock) {
  menu_->setObjectName(QStringLiteral("GameMenu"));
  AddGameLengthEntries();
  AddShortestWordEntries();
  AddProperNamesEntry();
  menu_->addSeparator();
  AddFinishGameEntry(window);
  for (QWidget* target : targets) target->installEventFilter(this);
  auto* open = new QAction(this);
  open->setShortcut(MenuKey);
  // On the window, so the key works whichever control has the focus.
  window->addAction(open);
  connect(open, &QAction::triggered, this,
          [this] { menu_->popup(clock_->mapToGlobal(clock_->rect().bottomLeft())); });
  connect(menu_, &QMenu::aboutToShow, this, &GameMenu::ShowChosen);
  ShowChosen();
}

void GameMenu::AddGameLengthEntries() {
  QMenu* lengths = menu_->addMenu(QStringLiteral("Czas gry"));
  auto* group = new QActionGroup(lengths);
  std::vector<std::optional<int>> choices(play::GameSecondsChoices.begin(),
                                          play::GameSecondsChoices.end());
  choices.push_back(std::nullopt);
  for (const std::optional<int> seconds : choices) {
    QAction* entry = lengths->addAction(GameLengthName(seconds));
    entry->setCheckable(true);
    entry->setActionGroup(group);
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
  connect(properNamesEntry_, &QAction::triggered, this, [this](bool leaveOut) {
    settings::RememberLeavesOutProperNames(leaveOut);
    ShowChosen();
  });
}

void GameMenu::AddFinishGameEntry(QWidget* window) {
  QAction* finish = menu_->addAction(QStringLiteral("Zakończ grę"));
  finish->setShortcut(FinishGameKey);
  window->addAction(finish);
  connect(finish, &QAction::triggered, this, &GameMenu::FinishGameAsked);
}

void GameMenu::ChooseOptions(const std::function<void(play::PlaySettings&)>& change) {
  play::PlaySettings options = ChosenOptions();
  change(options);
  settings::RememberGameOptions(options);
  ShowChosen();
  emit GameOptionsChosen();
}

void GameMenu::ShowChosen() {
  const play::PlaySettings options = ChosenOptions();
  for (QAction* entry : lengthEntries_)
    entry->setChecked(entry->text() == GameLengthName(options.gameSeconds));
  for (QAction* entry : shortestEntries_)
    entry->setChecked(entry->text() == LettersName(options.shortestWord));
  const bool leaveOut = settings::LeavesOutProperNames();
  properNamesEntry_->setChecked(leaveOut);
  clock_->setToolTip(
      QStringLiteral("Czas gry: %1; najkrótsze słowo: %2; %3.\nOpcje: prawy przycisk lub %4; "
                     "Zakończ grę: %5")
          .arg(
              GameLengthName(options.gameSeconds), LettersName(options.shortestWord),
              leaveOut ? QStringLiteral("bez nazw własnych") : QStringLiteral("z nazwami własnymi"),
              MenuKey.toString(QKeySequence::NativeText),
              FinishGameKey.toString(QKeySequence::NativeText)));
}

void GameMenu::ShowLengthNote(QWidget* lengthBox, int maxWordLength) const {
  const int shortest = ChosenOptions().shortestWord;
  lengthBox->setToolTip(
      shortest > maxWordLength
          ? QStringLiteral("Najkrótsze słowo (%1) jest dłuższe niż ta długość: Komputer nie "
                           "znajdzie żadnego słowa.")
                .arg(LettersName(shortest))
          : QString());
}

bool GameMenu::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
  return true;
}

}  // namespace wirdel::app
