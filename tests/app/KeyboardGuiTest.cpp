// Building words from the keyboard on the real window: keys sent to the
// window or to whichever control has the focus.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "GuiHelpers.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::support;

namespace {

// On KotBoard the A at (0, 3) comes first, but only the A at (4, 3) has an S beside it.
constexpr int FirstA[] = {0, 3};
constexpr int SecondA[] = {4, 3};
constexpr int SBesideSecondA[] = {3, 3};

class KeyboardGuiTest : public WindowFixture {
 protected:
  void StartGame() {
    Press("ButtonLosuj");
    SetLetters(KotBoard);
  }
  QString WordInEdit() const { return Find<QLineEdit>("EditSlowo")->text(); }
  // Row-major, the squares painted yellow.
  std::vector<int> YellowSquares() const {
    std::vector<int> yellow;
    for (int square = 0; square < 25; ++square) {
      if (Background(square / 5, square % 5) == QColor(Qt::yellow)) yellow.push_back(square);
    }
    return yellow;
  }
  struct Outcome {
    QStringList row, total;
    QString status;
    bool operator==(const Outcome&) const = default;
  };
  Outcome Listed(int row) const {
    return {{Cell(0, row), Cell(1, row), Cell(2, row)},
            {Cell(0, row + 1), Cell(1, row + 1), Cell(2, row + 1)},
            Status()};
  }
};

}  // namespace

TEST_F(KeyboardGuiTest, ATypedWordIsListedAndScoredAsTheClickedWord) {
  SetDictionary({"KOT", "KOTA"});
  const struct {
    const char* how;
    std::function<void()> build;
  } ways[] = {
      {"clicked",
       [this] {
         for (int column : {0, 1, 2, 3}) ClickSquare(0, column);
       }},
      {"typed", [this] { Type("kOtA"); }},
  };
  std::vector<Outcome> outcomes;
  for (const auto& way : ways) {
    StartGame();
    way.build();
    EXPECT_EQ(WordInEdit(), "KOTA") << way.how;
    EXPECT_EQ(YellowSquares(), (std::vector<int>{0, 1, 2, 3})) << way.how;
    if (outcomes.empty()) {
      ClickSquare(0, 3);  // a click on a yellow square submits
    } else {
      Key(Qt::Key_Return);
    }
    EXPECT_EQ(YellowSquares(), std::vector<int>{}) << way.how;
    EXPECT_TRUE(form->CurrentWord.empty()) << way.how;
    EXPECT_EQ(form->LastRow, -1) << way.how;
    outcomes.push_back(Listed(1));
  }
  EXPECT_EQ(outcomes[0], outcomes[1]);
  EXPECT_EQ(outcomes[1].row, (QStringList{"1", "KOTA", "4"}));
  EXPECT_EQ(outcomes[1].status, "Słowo \"KOTA\" otrzymuje 4 punkty");

  Type("kota");
  Key(Qt::Key_Enter);  // the keypad's Enter too, and the word is already listed
  EXPECT_EQ(Status(), "Słowo \"KOTA\" już jest na liście.");
  EXPECT_EQ(GridRows(), 3);
}

TEST_F(KeyboardGuiTest, ALetterSeveralSquaresCouldTakeShowsTheFirstPathThatStillSpellsTheWord) {
  StartGame();
  Type("a");
  EXPECT_EQ(YellowSquares(), std::vector<int>{FirstA[0] * 5 + FirstA[1]});
  EXPECT_EQ(form->LastRow, FirstA[0]);
  EXPECT_EQ(form->LastCol, FirstA[1]);

  Type("S");  // only the later A has an S beside it: the word moves there
  EXPECT_EQ(WordInEdit(), "AS");
  EXPECT_EQ(YellowSquares(), (std::vector<int>{SBesideSecondA[0] * 5 + SBesideSecondA[1],
                                               SecondA[0] * 5 + SecondA[1]}));
  EXPECT_EQ(form->LastRow, SBesideSecondA[0]);
  EXPECT_EQ(form->LastCol, SBesideSecondA[1]);

  Key(Qt::Key_Backspace);  // worked out again: back to the first A
  EXPECT_EQ(WordInEdit(), "A");
  EXPECT_EQ(form->CurrentWord, "A");
  EXPECT_EQ(YellowSquares(), std::vector<int>{FirstA[0] * 5 + FirstA[1]});
}

TEST_F(KeyboardGuiTest, PolishLettersInEitherCase) {
  Press("ButtonLosuj");
  SetLetters(
      "\xAF\xA5\xA3\x8C\x8F"  // ŻĄŁŚŹ
      "ABCDE"
      "FGHIJ"
      "KLMNO"
      "PRSTU");
  Type(QStringLiteral("żĄłśŹ"));
  EXPECT_EQ(WordInEdit(), QStringLiteral("ŻĄŁŚŹ"));
  EXPECT_EQ(YellowSquares(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(KeyboardGuiTest, ARefusedLetterChangesNothing) {
  StartGame();
  Type("ko");
  // Z is on the board but not beside O; Ó is on no square; K is used already.
  for (const QString& refused : {QStringLiteral("z"), QStringLiteral("ó"), QStringLiteral("k")}) {
    Type(refused);
    EXPECT_EQ(form->CurrentWord, "KO") << refused.toStdString();
    EXPECT_EQ(WordInEdit(), "KO") << refused.toStdString();
    EXPECT_EQ(YellowSquares(), (std::vector<int>{0, 1})) << refused.toStdString();
  }
  EXPECT_EQ(form->LastCol, 1);
}

TEST_F(KeyboardGuiTest, BackspaceTakesBackClickedLettersAndEscapeDropsTheWord) {
  SetDictionary({"KOT"});
  StartGame();
  ClickSquare(0, 0);
  Type("o");
  ClickSquare(0, 2);
  for (const char* word : {"KO", "K", ""}) {
    Key(Qt::Key_Backspace);
    EXPECT_EQ(form->CurrentWord, word);
    EXPECT_EQ(WordInEdit(), word);
  }
  EXPECT_EQ(YellowSquares(), std::vector<int>{});
  EXPECT_EQ(form->LastRow, -1);
  Key(Qt::Key_Backspace);  // nothing left to take back
  EXPECT_EQ(form->CurrentWord, "");

  Type("kot");
  Key(Qt::Key_Escape);
  EXPECT_EQ(YellowSquares(), std::vector<int>{});
  EXPECT_EQ(WordInEdit(), "");
  EXPECT_EQ(form->CurrentWord, "");
  EXPECT_EQ(form->LastRow, -1);
  EXPECT_EQ(GridRows(), 2);  // nothing was submitted
  ClickSquare(4, 4);         // a new word begins anywhere
  EXPECT_EQ(form->CurrentWord, "E");
}

TEST_F(KeyboardGuiTest, ClicksAndKeysMix) {
  StartGame();
  Type("a");          // the first A, at (0, 3)
  ClickSquare(1, 3);  // F beside it fixes that path
  EXPECT_EQ(form->CurrentWord, "AF");
  Type("s");  // no S beside F, and the A is no longer free to move
  EXPECT_EQ(form->CurrentWord, "AF");
  Type("g");
  EXPECT_EQ(form->CurrentWord, "AFG");
  EXPECT_EQ(YellowSquares(), (std::vector<int>{3, 8, 9}));
  ClickSquare(2, 3);  // L beside G: typing goes on from the last click
  Type("s");
  EXPECT_EQ(form->CurrentWord, "AFGLS");
  EXPECT_EQ(form->LastRow, 3);
  EXPECT_EQ(form->LastCol, 3);
  ClickSquare(0, 3);  // any yellow square submits
  EXPECT_EQ(Cell(1, 1), "AFGLS");
}

TEST_F(KeyboardGuiTest, KeysAreIgnoredWhenClicksAre) {
  const struct {
    const char* when;
    std::function<void()> reach;
  } states[] = {
      {"before the first game", [] {}},
      {"paused", [this] { Press("ButtonPause"); }},
      {"time up",
       [this] {
         form->SecondsLeft = 0;
         Tick();
       }},
  };
  for (const auto& state : states) {
    if (std::string(state.when) != "before the first game") {
      StartGame();
      Type("ko");
    }
    state.reach();
    ASSERT_FALSE(ClockRunning()) << state.when;
    const std::string word = form->CurrentWord;
    const std::vector<int> yellow = YellowSquares();
    Type("tab");
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return}) Key(key);
    EXPECT_EQ(form->CurrentWord, word) << state.when;
    EXPECT_EQ(YellowSquares(), yellow) << state.when;
    EXPECT_EQ(GridRows(), 2) << state.when;
  }
  Press("ButtonPause");  // resumed after the end: the half-built word is still there
  Type("t");
  EXPECT_EQ(form->CurrentWord, "KOT");
}

TEST_F(KeyboardGuiTest, KeysReachTheBoardFromEveryControlButTheLengthBox) {
  StartGame();
  Type("k", Find<QPushButton>("ButtonLosuj"));
  Type("o", Find<QTableWidget>("StringGridSlowa"));
  Type("t", Find<QPushButton>("ButtonKomputer"));
  EXPECT_EQ(form->CurrentWord, "KOT");

  auto* length = Find<QLineEdit>("EditMaxWordLength");
  length->setFocus();
  Key(Qt::Key_Backspace, length);
  Type("a", length);
  Key(Qt::Key_Escape, length);
  EXPECT_EQ(length->text(), "a");
  EXPECT_EQ(form->MaxWordLength, 7);
  EXPECT_EQ(form->CurrentWord, "KOT");

  // Space with a word in progress submits it; with none it still presses a button.
  Find<QPushButton>("ButtonPause")->setFocus();
  Key(Qt::Key_Space, Find<QPushButton>("ButtonPause"));
  EXPECT_EQ(Cell(1, 1), "KOT");
  EXPECT_TRUE(ClockRunning());
  Key(Qt::Key_Space, Find<QPushButton>("ButtonPause"));
  EXPECT_FALSE(ClockRunning());
}

namespace {

class KeyboardFocusGuiTest : public KeyboardGuiTest {
 protected:
  KeyboardFocusGuiTest() : inFolder(folder.Path()) {
    folder.Write("slowa-win.txt", RepeatedLines("kot", 2000));
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }

  TempDir folder;
  CurrentDirectory inFolder;
};

}  // namespace

TEST_F(KeyboardFocusGuiTest, LongWorkGivesTheFocusBackToItsButtonAndKeysWorkMeanwhile) {
  StartGame();
  for (const char* name : {"ButtonSlownik", "ButtonKomputer"}) {
    auto* button = Find<QPushButton>(name);
    button->setFocus();
    // A letter typed while the work pumps events goes wherever the focus is then.
    bool typed = false;
    StatusRecorder recorder(Find<TPanel>("PanelStatus"), [&](const QString&) {
      if (!typed && !button->isEnabled()) {
        typed = true;
        Type("k", Focused() ? Focused() : form.get());
      }
    });
    Key(Qt::Key_Space, button);
    EXPECT_TRUE(typed) << name;
    EXPECT_EQ(Focused(), button) << name;
    EXPECT_EQ(form->CurrentWord, "K") << name;
    EXPECT_EQ(Find<QLineEdit>("EditMaxWordLength")->text(), "5") << name;
    Key(Qt::Key_Escape);
  }
}

TEST_F(KeyboardFocusGuiTest, TabAndShiftTabLeaveTheWordTable) {
  SetDictionary({"KOT"});
  StartGame();
  Type("kot");
  Key(Qt::Key_Return);
  auto* grid = Find<QTableWidget>("StringGridSlowa");
  grid->setFocus();
  grid->setCurrentCell(0, 0);
  Key(Qt::Key_Tab, grid);
  EXPECT_EQ(Focused(), Find<QPushButton>("ButtonLosuj"));  // the edit box between is disabled
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), Find<QPushButton>("ButtonSlownik"));
}

TEST_F(KeyboardFocusGuiTest, ANewGameMovesTheFocusToTheWordTable) {
  auto* newGame = Find<QPushButton>("ButtonLosuj");
  const struct {
    const char* how;
    std::function<void()> start;
  } ways[] = {
      {"click", [this] { Press("ButtonLosuj"); }},
      {"Space on the button", [this, newGame] { Key(Qt::Key_Space, newGame); }},
      {"Ctrl+N", [this] { QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier); }},
  };
  for (const auto& way : ways) {
    newGame->setFocus();
    form->SecondsLeft = 7;
    way.start();
    EXPECT_EQ(form->SecondsLeft, 300) << way.how;
    EXPECT_EQ(Focused(), Find<QTableWidget>("StringGridSlowa")) << way.how;
  }
}

TEST_F(KeyboardFocusGuiTest, SpaceSubmitsAWordInProgressWhereverTheFocusIs) {
  StartGame();
  const QString letters = Captions();
  const struct {
    const char* focus;
    QString word;
  } cases[] = {{"ButtonLosuj", "kot"}, {"ButtonPause", "tok"}, {"StringGridSlowa", "ok"}};
  int row = 1;
  for (const auto& with : cases) {
    QWidget* focus = Find(with.focus);
    focus->setFocus();
    Type(with.word, focus);
    Key(Qt::Key_Space, focus);
    EXPECT_EQ(Cell(1, row++), with.word.toUpper()) << with.focus;
    EXPECT_TRUE(ClockRunning()) << with.focus;
  }
  EXPECT_EQ(Captions(), letters);  // no new board was dealt

  // With no word in progress Space presses the focused button, as before.
  Key(Qt::Key_Space, Find<QPushButton>("ButtonPause"));
  EXPECT_FALSE(ClockRunning());
  Key(Qt::Key_Space, Find<QPushButton>("ButtonPause"));
  EXPECT_TRUE(ClockRunning());

  // The length box keeps Space as all its keys.
  auto* length = Find<QLineEdit>("EditMaxWordLength");
  Type("ko");
  length->setFocus();
  Key(Qt::Key_Space, length);
  EXPECT_EQ(length->text(), "5 ");
  EXPECT_EQ(form->CurrentWord, "KO");

  // After 0:00 the word can no longer be submitted, and Space presses no button either.
  form->SecondsLeft = 0;
  Tick();
  auto* newGame = Find<QPushButton>("ButtonLosuj");
  newGame->setFocus();
  Key(Qt::Key_Space, newGame);
  EXPECT_EQ(Captions(), letters);
  EXPECT_EQ(GridRows(), 5);
}

TEST_F(KeyboardFocusGuiTest, ShortcutsActAsClicksAndNotDuringLongWork) {
  auto shortcut = [this](int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(Focused() ? Focused() : form.get(), static_cast<Qt::Key>(key), modifiers);
    // Long work asked for by a key starts at the next turn of the event loop.
    QCoreApplication::processEvents();
  };
  shortcut(Qt::Key_L);
  EXPECT_TRUE(Status().startsWith(QStringLiteral("Wczytano "))) << Status().toStdString();
  shortcut(Qt::Key_N);
  SetLetters(KotBoard);
  EXPECT_TRUE(ClockRunning());
  shortcut(Qt::Key_P);
  EXPECT_FALSE(ClockRunning());
  shortcut(Qt::Key_Pause, Qt::NoModifier);
  EXPECT_TRUE(ClockRunning());

  // During the search Ctrl+L and Ctrl+K do nothing, as their disabled buttons do.
  SetDictionary({"KOT"});
  QStringList during;
  StatusRecorder recorder(Find<TPanel>("PanelStatus"), [&](const QString& caption) {
    if (during.isEmpty() && !Find<QPushButton>("ButtonKomputer")->isEnabled()) {
      during << caption;
      shortcut(Qt::Key_L);
      shortcut(Qt::Key_K);
    }
  });
  shortcut(Qt::Key_K);
  ASSERT_EQ(during.size(), 1);
  EXPECT_EQ(Cell(1, 1), "KOT");
  EXPECT_EQ(GridRows(), 3);  // listed once: the second Ctrl+K did not search again
  for (const QString& caption : recorder.captions)
    EXPECT_FALSE(caption.startsWith(QStringLiteral("Czytam"))) << caption.toStdString();
}
