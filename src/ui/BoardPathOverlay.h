// A word's path drawn over the board: a line through the centres of its
// squares with a ring on the first. It lies above the squares' labels without
// touching them, and lets every click through to the square beneath. The
// letters the line crosses are drawn again on top of it, each in a halo of its
// square's colour, so the line never hides a letter.
#pragma once

#include <QList>
#include <QVariantList>
#include <QWidget>

#include "SquarePath.h"

class QLabel;

namespace wirdel::ui {

class BoardPathOverlay : public QWidget {
  Q_OBJECT
  // Square numbers (row * BoardSize + column) in path order; empty when nothing is drawn.
  Q_PROPERTY(QVariantList squares READ Squares WRITE SetSquares)

 public:
  // Over `squares`, the board's labels in row-major order, evenly spaced.
  BoardPathOverlay(QWidget* parent, const QList<QLabel*>& squares);

  QVariantList Squares() const;
  // The write side of `squares`: draws the squares it lists, leaving out numbers off the board.
  void SetSquares(const QVariantList& squares);
  void ShowPath(const game::SquarePath& path);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointF Centre(int square) const;
  void DrawLetter(QPainter& painter, const QLabel& square) const;

  QList<QLabel*> squares_;
  game::SquarePath path_;
  int squareSide_;
  int pitch_;
};

}  // namespace wirdel::ui
