#include "BoardPathOverlay.h"

#include <QPainter>
#include <QPainterPath>

#include "BoardSize.h"

namespace wirdel::ui {

using game::BoardSize;

namespace {

// A deep red reads on white, on yellow and beside the blue and green letters;
// a pale halo under it keeps it apart from the letters it crosses.
const QColor PathColor(200, 0, 60, 210);
const QColor HaloColor(255, 255, 255, 150);

}  // namespace

BoardPathOverlay::BoardPathOverlay(QWidget* parent, const QRect& firstSquare, int pitch)
    : QWidget(parent), squareSide_(firstSquare.width()), pitch_(pitch) {
  setObjectName(QStringLiteral("BoardPathOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  const int side = squareSide_ + pitch * (BoardSize - 1);
  setGeometry(firstSquare.left(), firstSquare.top(), side, side);
  raise();
}

QVariantList BoardPathOverlay::Squares() const {
  QVariantList squares;
  for (int square : path_) squares.append(square);
  return squares;
}

void BoardPathOverlay::SetSquares(const QVariantList& squares) {
  game::SquarePath path;
  for (const QVariant& square : squares) {
    const int number = square.toInt();
    if (number >= 0 && number < game::SquareCount) path.push_back(number);
  }
  ShowPath(path);
}

void BoardPathOverlay::ShowPath(const game::SquarePath& path) {
  if (path == path_) return;
  path_ = path;
  update();
}

QPointF BoardPathOverlay::Centre(int square) const {
  const double middle = squareSide_ / 2.0;
  return {square % BoardSize * pitch_ + middle, square / BoardSize * pitch_ + middle};
}

void BoardPathOverlay::paintEvent(QPaintEvent*) {
  if (path_.empty()) return;
  QPainterPath line(Centre(path_.front()));
  for (int square : path_) line.lineTo(Centre(square));
  const double ringRadius = squareSide_ * 0.44;  // around the letter, inside the square

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const auto& [color, width] : {std::pair{HaloColor, 7.0}, std::pair{PathColor, 3.5}}) {
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    painter.drawEllipse(Centre(path_.front()), ringRadius, ringRadius);
  }
}

}  // namespace wirdel::ui
