/*
 * Plays rounds on the real window through clicks, button presses and ticks, then checks the table,
 * status line, square colours, clock and the form's own fields. A word grows by clicks on
 * neighbouring squares and is submitted by clicking its first or last square again. Tests that
 * need known letters call StartGame, whose board has K, O, T at the left of the top row and D at
 * (1, 1).
 */
#include <QLineEdit>

#include "WindowFixture.h"

namespace {

class PlayGuiTest : public WindowFixture {
 protected:
  // The letters go in after the press, so that they are the ones the new game is played with.
  void StartGame() {
    Press("ButtonLosuj");
    SetLetters(KotBoard);
  }
  QString WordInEdit() const { return Find<QLineEdit>("EditSlowo")->text(); }
};

}  // namespace

TEST_F(PlayGuiTest, ScoresAWordAndRefusesItTheSecondTime) {
  SetDictionary({"KOT"});
  StartGame();
  ClickSquare(0, 0);
  ClickSquare(0, 1);
  ClickSquare(0, 2);
  EXPECT_EQ(WordInEdit(), "KOT");
  EXPECT_EQ(Background(0, 1), QColor(Qt::yellow));
  ClickSquare(0, 2);  // the last square again submits

  // Cell takes the column first, then the row. Row 0 is the header and the last row is the total,
  // so one scored word makes three rows.
  EXPECT_EQ(Cell(0, 1), "1");
  EXPECT_EQ(Cell(1, 1), "KOT");
  EXPECT_EQ(Cell(2, 1), "3");
  EXPECT_EQ(Cell(1, 2), "Suma punktów:");
  EXPECT_EQ(Cell(2, 2), "3");
  EXPECT_EQ(Status(), "Słowo \"KOT\" otrzymuje 3 punkty");
  // The submitted word stays in the edit box although its squares are white again.
  EXPECT_EQ(WordInEdit(), "KOT");
  EXPECT_EQ(Background(0, 1), QColor(Qt::white));
  EXPECT_EQ(form->TotalScore, 3);

  for (int column : {0, 1, 2}) ClickSquare(0, column);
  ClickSquare(0, 0);  // the first square submits too
  EXPECT_EQ(Status(), "Słowo \"KOT\" już jest na liście.");
  // A repeated word adds no row: still the header, KOT and the total.
  EXPECT_EQ(GridRows(), 3);

  // D, K, then D again submits "DK" by its first square. An unknown word is listed with 0 points,
  // so the total moves down to row 3 and stays 3.
  ClickSquare(1, 1);
  ClickSquare(0, 0);
  ClickSquare(1, 1);
  EXPECT_EQ(Status(), "Słowa \"DK\" nie ma w słowniku.");
  EXPECT_EQ(Cell(0, 2), "2");
  EXPECT_EQ(Cell(2, 2), "0");
  EXPECT_EQ(Cell(2, 3), "3");
}

TEST_F(PlayGuiTest, ACheckCompletesBeforeAPendingCommandRuns) {
  SetDictionary({"KOT"});
  StartGame();
  for (int column : {0, 1, 2}) ClickSquare(0, column);
  // The zero timer fires as soon as events are processed. If the check let events through, the new
  // game would empty the table before KOT could be read from it.
  QTimer::singleShot(0, form.get(), [this] { Press("ButtonLosuj"); });
  ClickSquare(0, 2);
  EXPECT_EQ(Cell(1, 1), "KOT");
  EXPECT_EQ(Cell(2, 1), "3");
  EXPECT_EQ(Cell(2, 2), "3");
  QCoreApplication::processEvents();  // only now the new game
  EXPECT_EQ(GridRows(), 2);
}

TEST_F(PlayGuiTest, IgnoresSquaresOutOfReach) {
  StartGame();
  ClickSquare(0, 0);
  ClickSquare(0, 2);  // two steps away
  ClickSquare(2, 2);
  EXPECT_EQ(form->CurrentWord, "K");
  EXPECT_EQ(WordInEdit(), "K");
  EXPECT_EQ(Background(0, 2), QColor(Qt::white));
  ClickSquare(1, 1);  // a diagonal neighbour is in reach
  EXPECT_EQ(form->CurrentWord, "KD");
}

TEST_F(PlayGuiTest, ClicksCountOnlyWhileTheClockRuns) {
  ClickSquare(2, 2);  // before the first game
  EXPECT_TRUE(form->CurrentWord.empty());

  StartGame();
  ClickSquare(0, 0);
  Press("ButtonPause");
  ClickSquare(0, 1);
  EXPECT_EQ(form->CurrentWord, "K");

  Press("ButtonPause");
  // From 5:00, 300 ticks reach 0:00 and one more stops the clock.
  for (int second = 0; second < 301; ++second) Tick();
  ClickSquare(0, 1);
  // With the clock running, this second click on the only square of the word would submit "K" and
  // add a row.
  ClickSquare(0, 0);
  EXPECT_EQ(form->CurrentWord, "K");  // left unsubmitted when time ran out
  EXPECT_EQ(GridRows(), 2);
}

TEST_F(PlayGuiTest, PauseHidesTheLettersAndResumeBringsThemBackMarked) {
  StartGame();
  ClickSquare(0, 0);
  ClickSquare(0, 1);
  Press("ButtonPause");
  EXPECT_FALSE(ClockRunning());
  EXPECT_EQ(Captions(), "??????WIR??DEL??_PL??????");

  Press("ButtonPause");
  EXPECT_TRUE(ClockRunning());
  EXPECT_EQ(Captions(), QString::fromLatin1(KotBoard.c_str()));
  EXPECT_EQ(Background(0, 0), QColor(Qt::yellow));
  EXPECT_EQ(Background(0, 1), QColor(Qt::yellow));
  // The word in progress outlives the pause: T extends the KO begun before it.
  ClickSquare(0, 2);
  EXPECT_EQ(form->CurrentWord, "KOT");
}

TEST_F(PlayGuiTest, TheClockRunsDownAndStopsOnTheTickAfterZero) {
  StartGame();
  EXPECT_EQ(Clock(), "5:00");
  Tick();
  EXPECT_EQ(Clock(), "4:59");
  // Counting starts at 1 because one tick has already passed: 299 more take 4:59 to 0:00.
  for (int second = 1; second < 300; ++second) Tick();
  EXPECT_EQ(Clock(), "0:00");
  EXPECT_TRUE(ClockRunning());
  Tick();
  EXPECT_FALSE(ClockRunning());
  EXPECT_EQ(Clock(), "0:00");

  // Resuming after the end runs the clock only until its next tick.
  Press("ButtonPause");
  EXPECT_TRUE(ClockRunning());
  Tick();
  EXPECT_FALSE(ClockRunning());
}

TEST_F(PlayGuiTest, PauseBeforeTheFirstGameShowsQuestionMarksUntilTheNextTick) {
  Press("ButtonPause");
  EXPECT_TRUE(ClockRunning());
  EXPECT_EQ(Captions(), QString(25, '?'));
  Tick();
  EXPECT_FALSE(ClockRunning());
}

TEST_F(PlayGuiTest, NewGameInTheMiddleOfAWordStartsClean) {
  SetDictionary({"KOT"});
  StartGame();
  ClickSquare(0, 0);
  ClickSquare(0, 1);
  ClickSquare(0, 2);
  ClickSquare(0, 2);
  // This leaves a scored word, an unfinished "D" and, after the tick, a used second, so that each
  // reset checked below has something to clear.
  ClickSquare(1, 1);
  Tick();

  StartGame();
  EXPECT_TRUE(form->CurrentWord.empty());
  // -1 means no square is chosen yet. If the D at (1, 1) still counted as the last square, (4, 4)
  // would be out of reach below.
  EXPECT_EQ(form->LastRow, -1);
  EXPECT_EQ(WordInEdit(), "");
  EXPECT_EQ(GridRows(), 2);
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(form->TotalScore, 0);
  EXPECT_EQ(Clock(), "5:00");
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) EXPECT_EQ(Background(row, column), Qt::white);
  }
  ClickSquare(4, 4);  // any square may begin the new word
  EXPECT_EQ(form->CurrentWord, "E");
}

TEST_F(PlayGuiTest, TheMaximumWordLengthFollowsTheEditBox) {
  auto* edit = Find<QLineEdit>("EditMaxWordLength");
  edit->clear();
  // An empty box gives 7, not zero and not the previous value.
  EXPECT_EQ(form->MaxWordLength, 7);
  QTest::keyClicks(edit, "3");
  EXPECT_EQ(form->MaxWordLength, 3);
  // The dollar sign marks a hexadecimal number, so $A is 10. A negative number is taken as it
  // stands, without clamping.
  edit->setText("$A");
  EXPECT_EQ(form->MaxWordLength, 10);
  edit->setText("-4");
  EXPECT_EQ(form->MaxWordLength, -4);
}
