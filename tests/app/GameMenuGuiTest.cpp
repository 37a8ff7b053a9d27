// The game's context menu on its own real widgets: its entries, what picking one remembers and
// tells, the clock's tooltip, the length box's note, and its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "GameMenu.h"
#include "GameSettings.h"

using namespace wirdel;
using namespace wirdel::app;

namespace {

// Puts a GameMenu on a bare window with two labels in the roles of a board square and the clock.
// The constructor waits until the window is active because the key tests send their shortcuts to
// it.
class GameMenuGuiTest : public ::testing::Test {
 protected:
  GameMenuGuiTest() {
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // The remembered options outlive a test, so the defaults go back here. Otherwise a 4-letter
  // minimum from one test would alter the tooltip that another expects at its start.
  ~GameMenuGuiTest() override {
    settings::RememberGameOptions(play::PlaySettings{});
    settings::RememberLeavesOutProperNames(true);
  }

  // Sends the right-click event straight to the widget, with the same point in local and global
  // coordinates. The result is null when no popup opened or when the popup is not a QMenu.
  QMenu* OpenOn(QWidget* target) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                              target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // Compares the exact text on one level only, so an entry of a submenu is reached by calling this
  // again on the submenu. Returns null when nothing matches.
  static QAction* Entry(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action;
    }
    return nullptr;
  }
  // A separator has no text and gives an empty string, which is the "" in the expected top-level
  // list.
  static QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
  }
  // Reads the settings afresh, so a test sees what was stored and not merely what the menu
  // displays.
  static play::PlaySettings Remembered() {
    play::PlaySettings options;
    settings::ReadGameOptions(options);
    return options;
  }

  // The window owns both labels as their parent. The menu is declared last, so it is destroyed
  // before the widgets it was given.
  QWidget window;
  QLabel* square = new QLabel(QStringLiteral("A"), &window);
  QLabel* clock = new QLabel(QStringLiteral("5:00"), &window);
  GameMenu menu{&window, {square, clock}, clock};
};

}  // namespace

TEST_F(GameMenuGuiTest, OpensOnTheBoardAndTheClockWithItsGroupsOfEntries) {
  for (QWidget* target : {static_cast<QWidget*>(square), static_cast<QWidget*>(clock)}) {
    QMenu* opened = OpenOn(target);
    // Both targets must open the one menu the fixture holds, not a copy for each.
    ASSERT_EQ(opened, menu.Menu());
    EXPECT_EQ(Texts(opened), (QStringList{"Czas gry", "Najkrótsze słowo", "Bez nazw własnych", "",
                                          "Zakończ grę"}));
    EXPECT_EQ(Texts(Entry(opened, "Czas gry")->menu()),
              (QStringList{"3 minuty", "5 minut", "10 minut", "bez limitu"}));
    EXPECT_EQ(Texts(Entry(opened, "Najkrótsze słowo")->menu()),
              (QStringList{"1 litera", "2 litery", "3 litery", "4 litery"}));
    opened->close();
  }
  // From the keyboard too, whichever control has the focus.
  QTest::keyClick(&window, Qt::Key_F10);
  EXPECT_EQ(QApplication::activePopupWidget(), menu.Menu());
  menu.Menu()->close();
}

TEST_F(GameMenuGuiTest, PickingAnOptionRemembersItMarksItAndShowsItInTheClocksTooltip) {
  EXPECT_EQ(clock->toolTip(),
            "Czas gry: 5 minut; najkrótsze słowo: 1 litera; bez nazw własnych.\n"
            "Opcje: prawy przycisk lub F10; Zakończ grę: Ctrl+E");
  QSignalSpy chosen(&menu, &GameMenu::GameOptionsChosen);
  QMenu* opened = OpenOn(clock);
  Entry(Entry(opened, "Czas gry")->menu(), "bez limitu")->trigger();
  Entry(Entry(opened, "Najkrótsze słowo")->menu(), "3 litery")->trigger();
  // The entry starts checked, so triggering it switches the option off.
  Entry(opened, "Bez nazw własnych")->trigger();
  opened->close();
  // Three entries were picked but only two signals came: the game length and the shortest word
  // send this one, the proper names switch does not.
  EXPECT_EQ(chosen.count(), 2);
  // No value means a game without a time limit.
  EXPECT_EQ(Remembered().gameSeconds, std::nullopt);
  EXPECT_EQ(Remembered().shortestWord, 3);
  EXPECT_FALSE(settings::LeavesOutProperNames());
  EXPECT_EQ(clock->toolTip(),
            "Czas gry: bez limitu; najkrótsze słowo: 3 litery; z nazwami własnymi.\n"
            "Opcje: prawy przycisk lub F10; Zakończ grę: Ctrl+E");
  // A new menu, as a new window has, shows what was remembered.
  GameMenu again(&window, {}, clock);
  again.Menu()->popup(QPoint(0, 0));
  EXPECT_TRUE(Entry(Entry(again.Menu(), "Czas gry")->menu(), "bez limitu")->isChecked());
  EXPECT_TRUE(Entry(Entry(again.Menu(), "Najkrótsze słowo")->menu(), "3 litery")->isChecked());
  EXPECT_FALSE(Entry(again.Menu(), "Bez nazw własnych")->isChecked());
  again.Menu()->close();
}

TEST_F(GameMenuGuiTest, ZakonczGreIsAskedForByTheMenuAndByControlE) {
  QSignalSpy asked(&menu, &GameMenu::FinishGameAsked);
  QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(asked.count(), 1);
  QMenu* opened = OpenOn(square);
  Entry(opened, "Zakończ grę")->trigger();
  // The spy keeps counting from the key press above, so the menu adds the second request.
  EXPECT_EQ(asked.count(), 2);
  opened->close();
}

TEST_F(GameMenuGuiTest, TheLengthBoxSaysWhenTheShortestWordLeavesNothingToFind) {
  QLineEdit box(&window);
  // The menu already exists at this point, so its note has to follow the settings as they are now.
  settings::RememberGameOptions({std::nullopt, 4});
  const struct {
    int maxWordLength;
    QString note;
  } cases[] = {
      {4, QString()},
      {3,
       "Najkrótsze słowo (4 litery) jest dłuższe niż ta długość: Komputer nie znajdzie "
       "żadnego słowa."},
      {-1,
       "Najkrótsze słowo (4 litery) jest dłuższe niż ta długość: Komputer nie znajdzie "
       "żadnego słowa."},
  };
  // With a minimum of 4, a limit of 4 still leaves four-letter words and the tooltip stays empty.
  // Limits of 3 and -1 are both below the minimum and give the same note.
  for (const auto& [maxWordLength, note] : cases) {
    menu.ShowLengthNote(&box, maxWordLength);
    EXPECT_EQ(box.toolTip(), note) << maxWordLength;
  }
}
