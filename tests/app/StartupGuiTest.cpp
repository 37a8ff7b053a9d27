/*
 * Checks the window as it stands before any game: its start pattern, the place of its controls,
 * and what closing it releases. Those tests use the shared fixture unchanged under another name.
 * The last test needs no window and checks that RunGuarded turns an exception into a message box
 * and then returns.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <stdexcept>

#include "HandlerGuard.h"
#include "WindowFixture.h"

namespace {

using StartupGuiTest = WindowFixture;

// A control's object name and its expected place as x, y, width and height within its parent.
struct Geometry {
  const char* name;
  QRect rect;
};

}  // namespace

TEST_F(StartupGuiTest, ShowsTheStartPatternAnEmptyTableAndAStoppedClock) {
  EXPECT_EQ(form->windowTitle(), "Wirdel PL");
  // The menu's icon, rendered for small and large sizes alike.
  const QList<QSize> iconSizes = form->windowIcon().availableSizes();
  EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
  EXPECT_TRUE(iconSizes.contains(QSize(256, 256)));
  EXPECT_EQ(form->size(), QSize(417, 271));
  // The 25 captions are read row by row, so WIR, DEL and _PL fill the middle three squares of rows
  // 1 to 3.
  EXPECT_EQ(Captions(), "      WIR  DEL  _PL      ");
  EXPECT_EQ(Clock(), "5:00");
  EXPECT_FALSE(ClockRunning());
  // The header and one blank row: there is no total before the first word.
  EXPECT_EQ(GridRows(), 2);
  EXPECT_EQ(Cell(0, 0), "Nr");
  EXPECT_EQ(Cell(1, 0), "Słowo");
  EXPECT_EQ(Cell(2, 0), "Punkty");
  for (int column = 0; column < 3; ++column) EXPECT_EQ(Cell(column, 1), "");
  EXPECT_EQ(Find<QLineEdit>("EditMaxWordLength")->text(), "5");
  EXPECT_FALSE(Find<QLineEdit>("EditSlowo")->isEnabled());
  EXPECT_EQ(form->MaxWordLength, 5);
  EXPECT_EQ(form->LastRow, -1);
  // The board's letter and the caption are separate: this square shows a space while its letter is
  // a question mark.
  EXPECT_EQ(form->Board[0][0].Letter, "?");

  // Letters wear their colours; the squares a non-white background.
  EXPECT_EQ(Square(1, 1)->palette().color(QPalette::WindowText), QColor(0x00, 0x28, 0x88));
  EXPECT_NE(Background(1, 1), QColor(Qt::white));

  // No game yet: a click does nothing.
  ClickSquare(1, 1);
  EXPECT_TRUE(form->CurrentWord.empty());
  EXPECT_EQ(GridRows(), 2);
}

TEST_F(StartupGuiTest, PlacesEveryControlAsLaidOut) {
  // Squares are 32 pixels wide and 40 apart, starting at (8, 40). LabelLit23 is row 2, column 3: x
  // is 8 + 3 * 40 = 128 and y is 40 + 2 * 40 = 120.
  const Geometry layout[] = {
      {"LabelLit00", {8, 40, 32, 32}},          {"LabelLit23", {128, 120, 32, 32}},
      {"LabelLit44", {168, 200, 32, 32}},       {"LabelMaxLn", {208, 240, 94, 13}},
      {"ButtonSlownik", {8, 8, 57, 25}},        {"StringGridSlowa", {208, 40, 201, 193}},
      {"EditSlowo", {208, 8, 145, 21}},         {"ButtonLosuj", {72, 8, 65, 25}},
      {"PanelStatus", {8, 240, 193, 25}},       {"PanelTime", {360, 8, 49, 25}},
      {"ButtonPause", {144, 8, 57, 25}},        {"ButtonKomputer", {344, 240, 67, 25}},
      {"EditMaxWordLength", {312, 240, 25, 21}}};
  for (const Geometry& control : layout) {
    EXPECT_EQ(Find(control.name)->geometry(), control.rect) << control.name;
  }
  auto* grid = Find<QTableWidget>("StringGridSlowa");
  EXPECT_EQ(grid->columnWidth(0), 27);
  EXPECT_EQ(grid->columnWidth(1), 105);
  EXPECT_EQ(grid->columnWidth(2), 45);
  // The columns take 27 + 105 + 45 = 177 of the table's 201 pixels, so no sideways scrolling is
  // needed.
  EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(Find<QLabel>("LabelMaxLn")->text(), "Max. długość słów:");
}

TEST_F(StartupGuiTest, ClosingBeforeAnythingHappenedReleasesTheLists) {
  EXPECT_TRUE(form->close());
  // Closing hides the form without destroying it, so its fields can still be read here.
  EXPECT_EQ(form->Dictionary, nullptr);
  EXPECT_FALSE(form->isVisible());
}

TEST(HandlerGuard, ShowsAnExceptionAndCarriesOn) {
  QString shown;
  // Queued before the throw because the message box blocks until it is closed. The timer fires
  // inside the box's own event loop, copies the text and accepts it. With no box open, shown stays
  // empty and the comparison below fails.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  bool after = false;
  RunGuarded([] { throw std::runtime_error("zepsute"); });
  // Reached only if the exception did not leave RunGuarded.
  after = true;
  EXPECT_EQ(shown, "zepsute");
  EXPECT_TRUE(after);
}
