/*
 * Sets up a known board and dictionary directly in the form, sends it typed text, and reads the
 * widgets back as strings. The table readers share one row numbering with the header as row 0, and
 * the consistency check relies on it.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>

QString WindowFixture::Cell(int column, int row) const {
  auto* grid = Find<QTableWidget>("StringGridSlowa");
  // Grid row 3 is table item row 2; a cell without an item reads as empty.
  const QTableWidgetItem* item =
      row == 0 ? grid->horizontalHeaderItem(column) : grid->item(row - 1, column);
  return item ? item->text() : QString();
}

int WindowFixture::GridRows() const {
  return Find<QTableWidget>("StringGridSlowa")->rowCount() + 1;
}

QString WindowFixture::Captions() const {
  QString captions;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) captions += Square(row, column)->text();
  }
  return captions;
}

void WindowFixture::SetLetters(const std::string& letters) {
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      t_LitData& square = form->Board[row][column];
      // Row 1, column 2 takes letters[7]; a string too short for an index makes substr throw.
      square.Letter = letters.substr(static_cast<std::size_t>(row * 5 + column), 1);
      square.Label->SetCaption(square.Letter);
    }
  }
}

void WindowFixture::SetDictionary(const std::vector<std::string>& words) {
  form->Dictionary->Clear();
  for (const std::string& word : words) form->Dictionary->AddUpperCase(word);
  form->Dictionary->Sort();
}

void WindowFixture::ExpectConsistentTable() const {
  const int last = GridRows() - 1;
  int sum = 0;
  for (int row = 1; row < last; ++row) {
    EXPECT_EQ(Cell(0, row), QString::number(row)) << "row " << row;
    bool isNumber = false;
    // toInt gives 0 for bad text, so only the flag tells that from a real zero.
    sum += Cell(2, row).toInt(&isNumber);
    EXPECT_TRUE(isNumber) << "row " << row;
  }
  EXPECT_EQ(Cell(0, last), "");
  // A fresh table has last == 1, so the loop ran zero times and sum is 0.
  if (last == 1 && Cell(1, last).isEmpty()) {
    EXPECT_EQ(Cell(2, last), "");
  } else {
    EXPECT_EQ(Cell(1, last), "Suma punktów:");
    EXPECT_EQ(Cell(2, last), QString::number(sum));
  }
  EXPECT_EQ(form->TotalScore, sum);
}

void WindowFixture::Type(const QString& text, QWidget* target) const {
  for (const QChar character : text) {
    // Key code 0 leaves the character to the event's text alone, so ż needs no Qt key.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(target ? target : form.get(), &press);
  }
}
