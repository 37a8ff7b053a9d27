/*
 * Paints a series of optional numbers as a line with dots above a zero baseline. The setters store
 * what they are given and ask for a repaint; paintEvent() then works out the whole layout from the
 * stored state and the widget's current size. PointOf() places both the line's corners and the
 * dots, so the two always agree.
 */
#include "HistoryChart.h"

#include <QPainter>
#include <QPainterPath>

#include "Cp1250Text.h"
#include "HistoryChartValues.h"

namespace wirdel::ui {

namespace {

QString Number(double value) {
  return QString::fromStdString(play::ChartNumber(value));
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HistoryChart"));
  setAccessibleName(QStringLiteral("Wykres wyników"));
  setMinimumSize(240, 120);
}

// The description is rebuilt here because it depends on the values and the unit; the mark and the
// time span do not enter it.
void HistoryChart::SetValues(std::vector<std::optional<double>> values, const QString& unit) {
  values_ = std::move(values);
  unit_ = unit;
  setAccessibleDescription(Summary());
  update();
}

// The index is only compared while painting, so one that matches no value marks nothing.
void HistoryChart::SetMarked(int index) {
  marked_ = index;
  update();
}

void HistoryChart::SetTimeSpan(const QString& oldest, const QString& newest) {
  oldest_ = oldest;
  newest_ = newest;
  update();
}

double HistoryChart::ScaleTop() const {
  return play::ChartScaleTop(values_);
}

QString HistoryChart::Summary() const {
  return ToQString(play::ChartSummary(values_, ToCp1250(unit_)));
}

// Spreads the values evenly by index, missing ones included, so a gap keeps its width. With 5
// values and a plot 400 wide, index 1 lies 100 from the left. A single value is centred, which
// also avoids dividing by zero. With a scale top of 200, a value of 50 lies a quarter of the way
// up.
QPointF HistoryChart::PointOf(int index, double value, const QRectF& plot) const {
  const int count = static_cast<int>(values_.size());
  const double x =
      count == 1 ? plot.center().x() : plot.left() + plot.width() * index / (count - 1);
  return {x, plot.bottom() - plot.height() * value / ScaleTop()};
}

void HistoryChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().base());
  const QFontMetrics metrics = fontMetrics();
  const QString top = Number(ScaleTop()) + ' ' + unit_;
  const double left = metrics.horizontalAdvance(top) + 8;
  // The left margin fits the top label; one text line is kept above for half of that label and one
  // below for the dates.
  const QRectF plot(left, metrics.height(), width() - left - 10, height() - 2 * metrics.height());

  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(plot.bottomLeft(), plot.bottomRight());
  painter.drawLine(plot.topLeft(), plot.topRight());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QRectF(0, plot.top() - metrics.height() / 2.0, left - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, top);
  painter.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, left - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
  const QRectF under(plot.left(), plot.bottom() + 2, plot.width(), metrics.height());
  painter.drawText(under, Qt::AlignLeft | Qt::AlignTop, oldest_);
  // With one value both dates belong to the same game, so one is enough.
  if (values_.size() > 1) painter.drawText(under, Qt::AlignRight | Qt::AlignTop, newest_);
  if (values_.empty()) {
    painter.drawText(plot, Qt::AlignCenter, QStringLiteral("Brak zapisanych gier"));
    return;
  }

  QPainterPath line;
  bool drawing = false;
  for (int index = 0; index < static_cast<int>(values_.size()); ++index) {
    const auto& value = values_[static_cast<std::size_t>(index)];
    if (!value) continue;
    const QPointF point = PointOf(index, *value, plot);
    // The first value present starts the line and later ones extend it, so 10, none, 30 is drawn
    // as one stroke from 10 to 30.
    drawing ? line.lineTo(point) : line.moveTo(point);
    drawing = true;
  }
  const QColor ink = palette().color(QPalette::Highlight);
  painter.setPen(QPen(ink, 2));
  painter.drawPath(line);
  painter.setBrush(ink);
  // A second pass, so the dots lie over the line; the marked one is larger.
  for (int index = 0; index < static_cast<int>(values_.size()); ++index) {
    const auto& value = values_[static_cast<std::size_t>(index)];
    if (!value) continue;
    const double radius = index == marked_ ? 6 : 3.5;
    painter.drawEllipse(PointOf(index, *value, plot), radius, radius);
  }
}

}  // namespace wirdel::ui
