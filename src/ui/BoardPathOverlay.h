// A word's path drawn over the board: a line through the centres of its
// squares with a ring on the first. It lies above the squares' labels without
// touching them, and lets every click through to the square beneath.
#pragma once

#include <QVariantList>
#include <QWidget>

#include "SquarePath.h"

class BoardPathOverlay : public QWidget {
  Q_OBJECT
  // Square numbers (row * BoardSize + column) in path order; empty when nothing is drawn.
  Q_PROPERTY(QVariantList squares READ Squares WRITE SetSquares)

 public:
  // The board's first square is at `firstSquare`; each next one `pitch` pixels on.
  BoardPathOverlay(QWidget* parent, const QRect& firstSquare, int pitch);

  QVariantList Squares() const;
  // The write side of `squares`: draws the squares it lists, leaving out numbers off the board.
  void SetSquares(const QVariantList& squares);
  void ShowPath(const SquarePath& path);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointF Centre(int square) const;

  SquarePath path_;
  int squareSide_;
  int pitch_;
};
