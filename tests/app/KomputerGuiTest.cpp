/*
 * Runs the computer's word search on the real window and checks the words it lists, their scores,
 * its progress captions and what it leaves on the board. A test deals a game, overwrites the
 * squares with known letters, sets the length box and presses the search button, in that order,
 * because dealing would replace the letters. The search pumps events while that press is still
 * running, so zero-delay timers posted before or during it act as a player would in mid-search. A
 * status recorder keeps the captions that later ones overwrite.
 */
#include <QLineEdit>
#include <QPushButton>

#include "GuiHelpers.h"
#include "WindowFixture.h"

namespace {

// Every square a different letter: every chain spells a different text.
const std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXY";

class KomputerGuiTest : public WindowFixture {
 protected:
  void SetLength(const char* text) const { Find<QLineEdit>("EditMaxWordLength")->setText(text); }
  QStringList Listed() const {
    QStringList words;
    // Row 0 holds no word and the last row is the total, so both are skipped; a table of two rows
    // gives an empty list. An entry reads like "ABC=3".
    for (int row = 1; row + 1 < GridRows(); ++row) words << Cell(1, row) + "=" + Cell(2, row);
    return words;
  }
  bool AllSquaresWhite() const {
    for (int square = 0; square < 25; ++square) {
      if (Background(square / 5, square % 5) != QColor(Qt::white)) return false;
    }
    return true;
  }
  // Drops the messages about single words, which share the status panel with the percentages.
  static QStringList Progress(const StatusRecorder& recorder) {
    return recorder.captions.filter(QRegularExpression("^Wyszukiwanie słów: "));
  }
};

}  // namespace

TEST_F(KomputerGuiTest, ListsTheBoardsWordsWithProgressAndTheLastCandidatesMessage) {
  SetDictionary({"ABC", "ABCD", "ABF", "GHI", "YXW", "YXS"});
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  SetLength("4");
  ClickSquare(2, 2);
  ClickSquare(2, 3);  // a word in progress: "MN"

  StatusRecorder recorder(Find<TPanel>("PanelStatus"));
  Press("ButtonKomputer");

  // Longer words first within one chain, chains in board order: from Y,
  // X comes last, and from X, S comes before W.
  EXPECT_EQ(Listed(), (QStringList{"ABCD=4", "ABC=3", "ABF=3", "GHI=3", "YXS=3", "YXW=3"}));
  // A point for each letter: 4 + 5 * 3 = 19.
  EXPECT_EQ(Cell(2, GridRows() - 1), "19");
  ExpectConsistentTable();
  const QStringList progress = Progress(recorder);
  // The 25 squares and the 144 ordered pairs of neighbours (20 across, 20 down and 32 diagonal,
  // each taken both ways) give nine reports each, 1521 in all. Longer chains add none.
  EXPECT_EQ(progress.size(), (25 + 144) * 9);
  EXPECT_EQ(progress.first(), "Wyszukiwanie słów: 0.00%");
  EXPECT_EQ(progress.last(), "Wyszukiwanie słów: 100.44%");
  // This message is soon overwritten in the panel, so only the recorder can show that it appeared.
  EXPECT_TRUE(recorder.captions.contains("Słowo \"GHI\" otrzymuje 3 punkty"));
  EXPECT_TRUE(AllSquaresWhite());
  // The word in progress survives without its marks.
  EXPECT_EQ(form->CurrentWord, "MN");
  EXPECT_EQ(form->LastRow, 2);
  EXPECT_EQ(form->LastCol, 3);
  EXPECT_TRUE(Find<QPushButton>("ButtonKomputer")->isEnabled());

  // A second run lists everything again.
  Press("ButtonKomputer");
  EXPECT_EQ(Listed().size(), 12);
  // Words already listed by the first run count again: 2 * 19.
  EXPECT_EQ(Cell(2, GridRows() - 1), "38");
}

TEST_F(KomputerGuiTest, LeavesEverySquareWhiteEvenAfterClicksDuringIt) {
  SetDictionary({"ABC"});
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  SetLength("3");
  // Handled at the search's first pump, after it has whitened the board once.
  QTimer::singleShot(0, form.get(), [this] {
    ClickSquare(1, 1);
    ClickSquare(1, 2);
  });
  Press("ButtonKomputer");
  EXPECT_EQ(form->CurrentWord, "GH");
  EXPECT_TRUE(AllSquaresWhite());
}

TEST_F(KomputerGuiTest, EndsWithTheLastCandidateEvenWhenNothingIsFound) {
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  SetLength("3");
  Press("ButtonKomputer");
  EXPECT_EQ(GridRows(), 2);
  // Y's last neighbour in board order is X, and X's is W.
  EXPECT_EQ(Status(), "Słowa \"YXW\" nie ma w słowniku.");
}

TEST_F(KomputerGuiTest, ShowsProgressByLengthAndKeepsItWhenNoChainIsThatLong) {
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  // Length 2 reports for the 25 starting squares only. The 30 must stay last: no chain on 25
  // squares is that long, so no word message replaces the final percentage checked below.
  const std::pair<const char*, int> lengths[] = {{"2", 25 * 9}, {"1", 0}, {"-3", 0}, {"30", 1521}};
  for (const auto& [length, texts] : lengths) {
    SetLength(length);
    StatusRecorder recorder(Find<TPanel>("PanelStatus"));
    Press("ButtonKomputer");
    EXPECT_EQ(Progress(recorder).size(), texts) << length;
  }
  EXPECT_EQ(Status(), "Wyszukiwanie słów: 100.44%");
}

TEST_F(KomputerGuiTest, BeforeTheFirstGameTheSquaresAreQuestionMarks) {
  SetDictionary({"???", "?"});
  SetLength("3");
  Press("ButtonKomputer");
  EXPECT_EQ(Listed(), QStringList{"\?\?\?=3"});
  EXPECT_EQ(Status(), "Słowo \"???\" otrzymuje 3 punkty");
}

TEST_F(KomputerGuiTest, CommandsDuringASearch) {
  SetDictionary({"ABC", "ABCDE", "GHI"});
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  SetLength("3");
  int reports = 0;
  StatusRecorder recorder(Find<TPanel>("PanelStatus"), [&](const QString& caption) {
    // The counter rises only on progress captions, so the commands are posted exactly once, at the
    // hundredth.
    if (!caption.startsWith("Wyszukiwanie") || ++reports != 100) return;
    QTimer::singleShot(0, form.get(), [this] {
      // Another search or a load cannot start; a new length waits for the
      // next search; clicks and the pause work as ever.
      EXPECT_FALSE(Find<QPushButton>("ButtonKomputer")->isEnabled());
      EXPECT_FALSE(Find<QPushButton>("ButtonSlownik")->isEnabled());
      Press("ButtonKomputer");
      Press("ButtonSlownik");
      // ABCDE is in the dictionary to catch a length that takes effect too early: it would then be
      // listed.
      SetLength("5");
      ClickSquare(0, 0);
      Press("ButtonPause");
      Press("ButtonPause");
      Tick();
    });
  });
  Press("ButtonKomputer");
  EXPECT_EQ(Listed(), (QStringList{"ABC=3", "GHI=3"}));
  EXPECT_EQ(form->MaxWordLength, 5);
  EXPECT_EQ(form->CurrentWord, "A");
  EXPECT_TRUE(ClockRunning());
  EXPECT_EQ(Clock(), "4:59");
  ExpectConsistentTable();
}

TEST_F(KomputerGuiTest, ANewGameStopsTheSearch) {
  SetDictionary({"ABC", "GHI"});
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  SetLength("3");
  bool pressed = false;
  StatusRecorder recorder(Find<TPanel>("PanelStatus"), [&](const QString& caption) {
    if (pressed || !caption.startsWith("Wyszukiwanie")) return;
    pressed = true;
    // Posted rather than pressed here, so that the new game starts from the event loop and not
    // inside the caption's change.
    QTimer::singleShot(0, form.get(), [this] { Press("ButtonLosuj"); });
  });
  Press("ButtonKomputer");
  EXPECT_TRUE(pressed);
  EXPECT_EQ(GridRows(), 2);  // nothing listed for the old board
  EXPECT_EQ(form->TotalScore, 0);
  EXPECT_TRUE(ClockRunning());
  EXPECT_TRUE(Find<QPushButton>("ButtonKomputer")->isEnabled());
  ExpectConsistentTable();
}

TEST_F(KomputerGuiTest, ClosingDuringASearchStopsItAndClosesAfterwards) {
  SetDictionary({"ABC"});
  Press("ButtonLosuj");
  SetLetters(Alphabet);
  StatusRecorder recorder(Find<TPanel>("PanelStatus"), [&](const QString& caption) {
    if (caption.startsWith("Wyszukiwanie"))
      QTimer::singleShot(0, form.get(), [this] { form->close(); });
  });
  Press("ButtonKomputer");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->Dictionary, nullptr);
  EXPECT_EQ(GridRows(), 2);
}
