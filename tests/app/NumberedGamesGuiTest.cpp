// Numbered boards and the record of games on the real window, offscreen: the game's menu and its
// shortcuts, the board-number dialog, the board of the day, what a played-out game leaves in the
// history file and the history window, and a history that cannot be written.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <functional>

#include "BoardNumber.h"
#include "CalendarDate.h"
#include "Cp1250Text.h"
#include "GameHistory.h"
#include "GuiHelpers.h"
#include "HistoryFigures.h"
#include "LocalTime.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel;
using namespace wirdel::support;

namespace {

QString HistoryFile() {
  return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/wirdel/games.jsonl");
}

// The letters of board `number` as the squares show them.
QString BoardCaptions(game::BoardNumber number) {
  QString captions;
  for (const std::string& letter : game::LettersOfBoard(number)) captions += ui::ToQString(letter);
  return captions;
}

// Acts on the modal dialog `name` once it is open, from inside its own event loop.
void WhenDialogOpens(const char* name, std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->objectName() != QLatin1String(name)) return;
    poll->stop();
    poll->deleteLater();
    act(dialog);
  });
  poll->start(5);
}

class NumberedGamesGuiTest : public WindowFixture {
 protected:
  NumberedGamesGuiTest() : inFolder(folder.Path()) {
    QFile::remove(HistoryFile());
    Activate();
  }
  ~NumberedGamesGuiTest() override { QFile::remove(HistoryFile()); }

  // Shortcuts reach only the active window.
  void Activate() {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // A shortcut, and the turn of the event loop that runs its command.
  void Shortcut(QKeyCombination keys) {
    Activate();  // again, as a dialog that closed may not have given it back yet
    QTest::keyClick(form.get(), keys.key(), keys.keyboardModifiers());
    QCoreApplication::processEvents();
  }
  // Board 20261219 from "Gra o numerze…", and T Y A submitted on it.
  void DealAndPlayTya() {
    WhenDialogOpens("BoardNumberDialog", [](QWidget* dialog) {
      dialog->findChild<QLineEdit*>()->setText("20261219");
      QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
    });
    Shortcut(Qt::CTRL | Qt::Key_G);
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 2}})
      ClickSquare(row, column);
  }
  // An entry of the game's menu, chosen, and the turn of the event loop that runs it.
  void Choose(const QString& text) {
    for (QAction* entry : Find<QMenu>("GameMenu")->actions()) {
      if (entry->text() == text) entry->trigger();
    }
    QCoreApplication::processEvents();
  }
  void PlayOut() {
    for (int tick = 0; tick <= 300; ++tick) Tick();
  }
  std::vector<play::GameRecord> Recorded() const {
    return play::ReadGameHistory(HistoryFile().toStdString()).games;
  }

  TempDir folder;
  CurrentDirectory inFolder;
};

}  // namespace

TEST_F(NumberedGamesGuiTest, TheMenuOfTheBoardAndTheClockNamesItsEntriesAndShortcuts) {
  for (QWidget* place : {static_cast<QWidget*>(Square(2, 3)), Find<QWidget>("PanelTime")}) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                              place->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(place, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* entry : menu->actions())
      entries << entry->text() + ' ' + entry->shortcut().toString();
    const QStringList ours = {"Gra o numerze… Ctrl+G", "Gra dnia Ctrl+D",
                              "Kopiuj numer planszy ", " ",
                              "Historia gier… Ctrl+H", "Kopiuj wynik "};
    EXPECT_EQ(entries.mid(entries.size() - ours.size()), ours);
    // Nothing played out yet: no result to copy.
    EXPECT_FALSE(menu->actions().last()->isEnabled());
    menu->close();
  }
  EXPECT_TRUE(Square(0, 0)->toolTip().contains("Ctrl+G gra o numerze"));
}

TEST_F(NumberedGamesGuiTest, GraDniaDealsTheBoardOfTheLocalDateAndNamesIt) {
  const game::BoardNumber today = game::DailyBoardNumber(game::LocalNow().date);
  Shortcut(Qt::CTRL | Qt::Key_D);
  ASSERT_TRUE(ClockRunning());
  EXPECT_EQ(Captions(), BoardCaptions(today));
  EXPECT_EQ(Clock(), "5:00");
  const QString name = QStringLiteral("Plansza nr %1 (gra dnia)").arg(today);
  EXPECT_TRUE(Square(4, 4)->toolTip().startsWith(name));
  EXPECT_EQ(Find<QWidget>("PanelTime")->accessibleDescription(), name);

  Choose("Kopiuj numer planszy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::number(today));
}

TEST_F(NumberedGamesGuiTest, GraONumerzeDealsTheNumberTypedAndRefusesAnythingElse) {
  Press("ButtonLosuj");
  const QString before = Captions();
  WhenDialogOpens("BoardNumberDialog", [](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>();
    edit->setText("20261219x");
    QTest::keyClick(edit, Qt::Key_Return);  // refused: the dialog stays
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
  });
  Shortcut(Qt::CTRL | Qt::Key_G);
  EXPECT_EQ(Captions(), before);

  WhenDialogOpens("BoardNumberDialog", [](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>();
    edit->setText("20261219");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  Shortcut(Qt::CTRL | Qt::Key_G);
  EXPECT_EQ(Captions(), "TYAPNCAOOLDZWBPEIMFALSKŃK");
  EXPECT_TRUE(ClockRunning());
  EXPECT_EQ(GridRows(), 2);
  EXPECT_EQ(Find<QWidget>("PanelTime")->accessibleDescription(), "Plansza nr 20261219");
}

TEST_F(NumberedGamesGuiTest, APlayedOutGameIsRecordedAndItsResultCopied) {
  folder.Write("slowa-win.txt", "tya\nyap\npan\n");
  Press("ButtonSlownik");
  DealAndPlayTya();
  const QString status = Status();
  Press("ButtonLosuj");  // abandoned: not recorded
  EXPECT_TRUE(Recorded().empty());

  DealAndPlayTya();
  PlayOut();
  EXPECT_EQ(Status(), status);  // the end of a game says nothing, as before
  const std::vector<play::GameRecord> games = Recorded();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].number, 20261219u);
  EXPECT_FALSE(games[0].daily);
  EXPECT_EQ(games[0].total, 3);
  EXPECT_TRUE(games[0].possible.has_value());
  EXPECT_EQ(games[0].dictionary->file, "slowa-win.txt");

  Choose("Kopiuj wynik");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), ui::ToQString(play::ResultLine(games[0])));
}

TEST_F(NumberedGamesGuiTest, TheHistoryWindowShowsTheGamesAndPlaysOneAgain) {
  Shortcut(Qt::CTRL | Qt::Key_D);
  PlayOut();
  Press("ButtonLosuj");
  PlayOut();
  ASSERT_EQ(Recorded().size(), 2u);
  const QString daily = QString::number(Recorded()[0].number) + " (gra dnia)";
  WhenDialogOpens("HistoryDialog", [daily](QWidget* dialog) {
    auto* table = dialog->findChild<QTableWidget*>("HistoryTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 1)->text(), daily);
    table->selectRow(1);
    QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonZagrajPonownie"), Qt::LeftButton);
  });
  Shortcut(Qt::CTRL | Qt::Key_H);
  EXPECT_EQ(Captions(), BoardCaptions(Recorded()[0].number));
  EXPECT_TRUE(ClockRunning());
}

TEST_F(NumberedGamesGuiTest, AHistoryThatCannotBeWrittenKeepsTheGameAndIsSaidOnce) {
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  const std::filesystem::path notAFolder = folder.Write("data", "a file, not a folder");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(notAFolder.string()));
  form = std::make_unique<TFormMain>();
  form->show();
  Activate();
  qputenv("XDG_DATA_HOME", dataHome);
  Press("ButtonLosuj");
  PlayOut();
  EXPECT_FALSE(ClockRunning());
  Press("ButtonLosuj");
  EXPECT_TRUE(ClockRunning());
  QStringList failures;
  for (int opening = 0; opening < 2; ++opening) {
    WhenDialogOpens("HistoryDialog", [&failures](QWidget* dialog) {
      const auto* failure = dialog->findChild<QLabel*>("HistoryFailure");
      failures << (failure ? failure->text() : QString());
      static_cast<QDialog*>(dialog)->reject();
    });
    Shortcut(Qt::CTRL | Qt::Key_H);
  }
  ASSERT_EQ(failures.size(), 2);
  EXPECT_TRUE(failures[0].startsWith("Nie udało się zapisać ostatniej gry"))
      << failures[0].toStdString();
  EXPECT_EQ(failures[1], "");
}
