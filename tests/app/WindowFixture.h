// A real game window for one test, with helpers that act as a player would:
// clicking squares and buttons, typing, letting clock ticks arrive, reading texts back.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "UnitMain.h"

// K O T in the top row's first three squares, row-major, the rest filler.
inline const std::string KotBoard =
    "KOTAB"
    "CDEFG"
    "HIJLM"
    "NPRSU"
    "WYZAE";

class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() : form(std::make_unique<TFormMain>()) { form->show(); }

  template <typename Widget = QWidget>
  Widget* Find(const char* name) const {
    auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  QLabel* Square(int row, int column) const {
    return Find<QLabel>(QStringLiteral("LabelLit%1%2").arg(row).arg(column).toLatin1());
  }
  void ClickSquare(int row, int column) const {
    QTest::mouseClick(Square(row, column), Qt::LeftButton);
  }
  void Press(const char* button) const {
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
  }
  // Each character as a key press with that text, as a keyboard sends it, to
  // `target` or else the window.
  void Type(const QString& text, QWidget* target = nullptr) const;
  void Key(Qt::Key key, QWidget* target = nullptr) const {
    QTest::keyClick(target ? target : form.get(), key);
  }
  // One clock tick, delivered through the timer's own signal.
  void Tick() const { QMetaObject::invokeMethod(Find<QTimer>("TimerTime"), "timeout"); }
  bool ClockRunning() const { return Find<QTimer>("TimerTime")->isActive(); }

  QString Status() const { return Find<QLabel>("PanelStatus")->text(); }
  QString Clock() const { return Find<QLabel>("PanelTime")->text(); }
  QString Cell(int column, int row) const;
  int GridRows() const;  // counting the header row, as the grid does
  QColor Background(int row, int column) const {
    return Square(row, column)->palette().color(QPalette::Window);
  }
  QString Captions() const;  // all 25 captions, row-major

  // The table's invariants: word rows numbered 1, 2, 3 ..., and a last row
  // that is the total (or the empty row of a fresh table) equal to the sum
  // of the points above it and to the game's total.
  void ExpectConsistentTable() const;

  // Puts these 25 letters (Windows-1250, row-major) on the board of a game.
  void SetLetters(const std::string& letters);
  // Makes the dictionary hold exactly these words.
  void SetDictionary(const std::vector<std::string>& words);

  std::unique_ptr<TFormMain> form;
};
