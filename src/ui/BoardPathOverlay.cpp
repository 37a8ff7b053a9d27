#include "BoardPathOverlay.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "BoardSize.h"

namespace wirdel::ui {

using game::BoardSize;

namespace {

// A deep red reads on white, on yellow and beside the blue and green letters;
// a pale halo under it keeps it apart from the squares it crosses.
const QColor PathColor(200, 0, 60, 210);
const QColor HaloColor(255, 255, 255, 150);
constexpr double HaloWidth = 7.0;
constexpr double PathWidth = 3.5;
// Around each redrawn letter, in its square's colour: wide enough to part the
// glyph from the line at 1x and 2x scale, narrow enough to leave the line seen.
constexpr double LetterHaloWidth = 3.0;

}  // namespace

BoardPathOverlay::BoardPathOverlay(QWidget* parent, const QList<QLabel*>& squares)
    : QWidget(parent),
      squares_(squares),
      squareSide_(squares.front()->width()),
      pitch_(squares[1]->x() - squares[0]->x()) {
  setObjectName(QStringLiteral("BoardPathOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  const int side = squareSide_ + pitch_ * (BoardSize - 1);
  setGeometry(squares.front()->x(), squares.front()->y(), side, side);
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
  line.addEllipse(Centre(path_.front()), ringRadius, ringRadius);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  for (const auto& [color, width] :
       {std::pair{HaloColor, HaloWidth}, std::pair{PathColor, PathWidth}}) {
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
  }

  QPainterPathStroker stroker;
  stroker.setWidth(HaloWidth);
  const QPainterPath covered = stroker.createStroke(line);
  for (const QLabel* square : squares_) {
    const QRect place(square->pos() - pos(), square->size());
    if (covered.intersects(QRectF(place))) DrawLetter(painter, *square);
  }
}

void BoardPathOverlay::DrawLetter(QPainter& painter, const QLabel& square) const {
  const QString letter = square.text();
  const QFontMetricsF metrics(square.font());
  const QRectF place(square.pos() - pos(), square.size());
  // Where QLabel puts a centred one-line text: centred by advance and line height.
  const QPointF baseline(place.center().x() - metrics.horizontalAdvance(letter) / 2,
                         place.center().y() - metrics.height() / 2 + metrics.ascent());
  QPainterPath glyph;
  glyph.addText(baseline, square.font(), letter);
  const QPalette colors = square.palette();
  painter.strokePath(glyph, QPen(colors.color(QPalette::Window), LetterHaloWidth, Qt::SolidLine,
                                 Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(glyph, colors.color(QPalette::WindowText));
}

}  // namespace wirdel::ui
