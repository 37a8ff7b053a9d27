// The game's options on the real window: picked from the menu on the board or the clock, taken
// by the next game, "Zakończ grę" from the menu and Ctrl+E, the shortest word's refusal, and the
// length box's note.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "GameSettings.h"
#include "LetterPool.h"
#include "WindowFixture.h"

using namespace wirdel;
using namespace wirdel::app;

namespace {

class GameOptionsGuiTest : public WindowFixture {
 protected:
  GameOptionsGuiTest() {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  ~GameOptionsGuiTest() override { settings::RememberGameOptions(play::PlaySettings{}); }

  // Right-clicks `target` and picks `entry` of the submenu `group` (or of the menu itself).
  void Pick(QWidget* target, const QString& group, const QString& entry) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2),
                              target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QMenu* from = menu;
    for (QAction* action : menu->actions()) {
      if (!group.isEmpty() && action->text() == group) from = action->menu();
    }
    for (QAction* action : from->actions()) {
      if (action->text() == entry) action->trigger();
    }
    menu->close();
  }
  void Ticks(int count) const {
    for (int tick = 0; tick < count; ++tick) Tick();
  }
};

}  // namespace

TEST_F(GameOptionsGuiTest, AGameLengthPickedOnTheClockRunsFromTheNextGame) {
  Press("ButtonLosuj");
  Pick(Find<QWidget>("PanelTime"), "Czas gry", "3 minuty");
  EXPECT_EQ(Clock(), "5:00");  // the game in play keeps its length
  Press("ButtonLosuj");
  EXPECT_EQ(Clock(), "3:00");
  Ticks(180);
  EXPECT_EQ(Clock(), "0:00");
  EXPECT_TRUE(ClockRunning());
  Tick();
  EXPECT_FALSE(ClockRunning());
  EXPECT_TRUE(Find<QWidget>("PanelTime")->toolTip().startsWith("Czas gry: 3 minuty; "));
}

TEST_F(GameOptionsGuiTest, AnUntimedGameCountsUpAndEndsWithControlE) {
  Pick(Square(2, 2), "Czas gry", "bez limitu");
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  EXPECT_EQ(Clock(), "0:00");
  Ticks(61);
  EXPECT_EQ(Clock(), "1:01");
  ClickSquare(0, 0);
  QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_FALSE(ClockRunning());
  EXPECT_EQ(Clock(), "1:01");
  ClickSquare(0, 1);  // the game is over: no more clicks
  EXPECT_EQ(form->CurrentWord, "K");
  // "Pauza" after the end runs the clock for one tick, and the game stays over.
  Press("ButtonPause");
  EXPECT_TRUE(ClockRunning());
  Tick();
  EXPECT_FALSE(ClockRunning());
  EXPECT_EQ(Clock(), "1:01");
}

TEST_F(GameOptionsGuiTest, ZakonczGreFromTheMenuEndsAPausedGame) {
  Press("ButtonLosuj");
  Tick();
  Press("ButtonPause");
  Pick(Square(0, 0), "", "Zakończ grę");
  EXPECT_FALSE(ClockRunning());
  EXPECT_EQ(Clock(), "4:59");
  EXPECT_NE(Captions(), QString::fromLatin1(wirdel::game::PausePattern));
}

TEST_F(GameOptionsGuiTest, TheShortestWordRefusesAShorterOneAndTheLengthBoxSaysWhenNothingIsLeft) {
  Pick(Square(0, 0), "Najkrótsze słowo", "3 litery");
  SetDictionary({"K", "KOT"});
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  ClickSquare(0, 0);
  ClickSquare(0, 0);
  EXPECT_EQ(Status(), "Słowo \"K\" jest za krótkie.");
  EXPECT_EQ(GridRows(), 2);
  EXPECT_EQ(Find<QLineEdit>("EditSlowo")->text(), "K");
  EXPECT_EQ(form->CurrentWord, "");
  for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 2}})
    ClickSquare(row, column);
  EXPECT_EQ(Cell(1, 1), "KOT");
  auto* length = Find<QLineEdit>("EditMaxWordLength");
  EXPECT_EQ(length->toolTip(), "");
  length->setText("2");
  EXPECT_EQ(length->toolTip(),
            "Najkrótsze słowo (3 litery) jest dłuższe niż ta długość: Komputer nie znajdzie "
            "żadnego słowa.");
}
