// The path of a word-table row drawn over the board, on the real window.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include "WindowFixture.h"

namespace {

class PathOverlayGuiTest : public WindowFixture {
 protected:
  QTableWidget* Grid() const { return Find<QTableWidget>("StringGridSlowa"); }
  QVariantList Drawn() const { return Find("BoardPathOverlay")->property("squares").toList(); }
  // Grid row `row` (the header is row 0) selected as a test outside would.
  void Select(int row) const {
    Grid()->selectionModel()->select(
        Grid()->model()->index(row - 1, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  // The pointer moving over a cell, and leaving the table, as the window
  // system reports them (the offscreen platform moves no pointer itself).
  void PointAt(const QTableWidgetItem* cell) const {
    const QPoint at = Grid()->visualItemRect(cell).center();
    QMouseEvent move(QEvent::MouseMove, at, Grid()->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Grid()->viewport(), &move);
  }
  void LeaveTable() const {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Grid()->viewport(), &leave);
  }
  void PlayKotAndAs() {
    SetDictionary({"KOT"});
    Press("ButtonLosuj");
    SetLetters(KotBoard);
    for (int column : {0, 1, 2}) ClickSquare(0, column);
    ClickSquare(0, 0);
    Type("as");  // the A at (4, 3), then the S above it
    Key(Qt::Key_Return);
  }
  QList<QColor> Backgrounds() const {
    QList<QColor> colors;
    for (int square = 0; square < 25; ++square) colors << Background(square / 5, square % 5);
    return colors;
  }
};

QVariantList Squares(std::initializer_list<int> squares) {
  QVariantList list;
  for (int square : squares) list << square;
  return list;
}

}  // namespace

TEST_F(PathOverlayGuiTest, ShowsThePlayersSquaresForTheSelectedRowAndNothingForOthers) {
  PlayKotAndAs();
  ASSERT_EQ(Cell(1, 2), "AS");
  EXPECT_EQ(Drawn(), QVariantList{});
  const struct {
    int row;
    QVariantList squares;
  } rows[] = {
      {1, Squares({0, 1, 2})},
      {2, Squares({23, 18})},
      {3, {}},  // the total row
      {1, Squares({0, 1, 2})},
  };
  for (const auto& row : rows) {
    Select(row.row);
    EXPECT_EQ(Drawn(), row.squares) << "row " << row.row;
  }
  Grid()->clearSelection();
  EXPECT_EQ(Drawn(), QVariantList{});

  // Arrow keys in the table select too.
  Grid()->setFocus();
  Grid()->setCurrentCell(0, 1);
  QTest::keyClick(Grid(), Qt::Key_Down);
  EXPECT_EQ(Drawn(), Squares({23, 18}));
}

TEST_F(PathOverlayGuiTest, AComputerWordShowsAPathThatSpellsIt) {
  SetDictionary({"KOT", "KOTA", "TOK", "ASE", "EAS", "ZAS"});
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  Find<QLineEdit>("EditMaxWordLength")->setText("4");
  Press("ButtonKomputer");
  ASSERT_GE(GridRows(), 5);
  for (int row = 1; row + 1 < GridRows(); ++row) {
    Select(row);
    const QVariantList path = Drawn();
    const QString word = Cell(1, row);
    ASSERT_EQ(path.size(), word.size()) << word.toStdString();
    QString spelt;
    for (int i = 0; i < path.size(); ++i) {
      const int square = path[i].toInt();
      spelt += Square(square / 5, square % 5)->text();
      EXPECT_EQ(path.indexOf(path[i]), i) << word.toStdString() << " uses a square twice";
      if (i == 0) continue;
      const int before = path[i - 1].toInt();
      EXPECT_LE(std::abs(square / 5 - before / 5), 1) << word.toStdString();
      EXPECT_LE(std::abs(square % 5 - before % 5), 1) << word.toStdString();
    }
    EXPECT_EQ(spelt, word);
  }
  Select(GridRows() - 1);
  EXPECT_EQ(Drawn(), QVariantList{});
}

TEST_F(PathOverlayGuiTest, NothingIsDrawnWhilePausedOrAfterANewGame) {
  PlayKotAndAs();
  Select(1);
  Press("ButtonPause");
  EXPECT_EQ(Drawn(), QVariantList{});
  Select(2);
  EXPECT_EQ(Drawn(), QVariantList{});
  Press("ButtonPause");
  EXPECT_EQ(Drawn(), Squares({23, 18}));

  Press("ButtonLosuj");
  EXPECT_EQ(Drawn(), QVariantList{});
  Select(1);  // the fresh table's empty row
  EXPECT_EQ(Drawn(), QVariantList{});
}

TEST_F(PathOverlayGuiTest, HoveringARowShowsItsPathUntilThePointerLeaves) {
  PlayKotAndAs();
  Select(2);
  PointAt(Grid()->item(0, 1));
  EXPECT_EQ(Drawn(), Squares({0, 1, 2}));
  PointAt(Grid()->item(2, 1));  // the total row
  EXPECT_EQ(Drawn(), QVariantList{});
  LeaveTable();  // the selected row again
  EXPECT_EQ(Drawn(), Squares({23, 18}));

  Grid()->clearSelection();
  PointAt(Grid()->item(1, 0));
  EXPECT_EQ(Drawn(), Squares({23, 18}));
  LeaveTable();
  EXPECT_EQ(Drawn(), QVariantList{});
}

TEST_F(PathOverlayGuiTest, ANewSelectionWinsOverThePointerRestingOnAnotherRow) {
  PlayKotAndAs();
  PointAt(Grid()->item(0, 1));
  Select(2);
  EXPECT_EQ(Drawn(), Squares({23, 18}));
  // Scrolling reports a move where the pointer already was: still the selection.
  PointAt(Grid()->item(0, 1));
  EXPECT_EQ(Drawn(), Squares({23, 18}));
  PointAt(Grid()->item(0, 2));  // the pointer moves again
  EXPECT_EQ(Drawn(), Squares({0, 1, 2}));
}

TEST_F(PathOverlayGuiTest, TheOverlayLeavesSquareColoursAndClicksAlone) {
  PlayKotAndAs();
  Type("ko");  // a word in progress: two yellow squares
  const QList<QColor> before = Backgrounds();
  Select(1);
  ASSERT_EQ(Drawn(), Squares({0, 1, 2}));
  QWidget* overlay = Find("BoardPathOverlay");
  overlay->repaint();
  EXPECT_EQ(Backgrounds(), before);
  // The squares under the drawn path still take the clicks.
  const QPoint third = Square(0, 2)->geometry().center();
  EXPECT_EQ(form->childAt(third), Square(0, 2));
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  ClickSquare(0, 2);
  EXPECT_EQ(form->CurrentWord, "KOT");
}

TEST_F(PathOverlayGuiTest, ScrollingUnderARestingPointerShowsTheRowNowUnderIt) {
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  // Twenty two-letter words, each a pair of squares side by side: more than the table shows.
  auto pairOf = [](int word) {
    return Squares({word / 4 * 5 + word % 4, word / 4 * 5 + word % 4 + 1});
  };
  for (int word = 0; word < 20; ++word) {
    const QVariantList pair = pairOf(word);
    for (const QVariant& square : pair) ClickSquare(square.toInt() / 5, square.toInt() % 5);
    Key(Qt::Key_Return);
  }
  ASSERT_EQ(GridRows(), 22);
  Grid()->scrollToTop();
  PointAt(Grid()->item(2, 1));
  ASSERT_EQ(Drawn(), pairOf(2));
  const QPoint resting = Grid()->visualItemRect(Grid()->item(2, 1)).center();

  QWheelEvent wheel(resting, Grid()->viewport()->mapToGlobal(resting), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Grid()->viewport(), &wheel);
  const int under = Grid()->rowAt(resting.y());
  ASSERT_GT(under, 2);
  EXPECT_EQ(Drawn(), pairOf(under));

  // A selection made since the pointer last moved still wins, scrolled or not.
  Select(1);
  Grid()->verticalScrollBar()->setValue(0);
  EXPECT_EQ(Drawn(), pairOf(0));
}

TEST_F(PathOverlayGuiTest, TheLineNeverCoversALetter) {
  PlayKotAndAs();
  // Every pixel of a crossed letter's strokes stays its own colour, not the line's red.
  auto letterPixels = [this](int row, int column) {
    const QRect square = Square(row, column)->geometry();
    return form->grab(square).toImage().convertToFormat(QImage::Format_RGB32);
  };
  QList<QImage> bare;
  for (int column : {0, 1, 2}) bare << letterPixels(0, column);
  Select(1);
  ASSERT_EQ(Drawn(), Squares({0, 1, 2}));
  for (int column : {0, 1, 2}) {
    const QImage drawn = letterPixels(0, column);
    const QImage& before = bare[column];
    int strokes = 0;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        const QColor letter = before.pixelColor(x, y);
        if (letter.lightness() > 110) continue;  // not the core of a stroke
        ++strokes;
        const QColor now = drawn.pixelColor(x, y);
        EXPECT_FALSE(now.red() > 150 && now.green() < 100)
            << "column " << column << " at " << x << "," << y;
      }
    }
    EXPECT_GT(strokes, 10) << "column " << column;
  }
}
