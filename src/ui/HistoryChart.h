// The chart of the history window: one result a game, oldest at the left, as dots joined by a
// line over a scale from 0, so a player sees at a glance whether they are getting better. A game
// with no value (no share without a list) is left out of the line. What the chart shows is also
// its accessible description, for a screen reader.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace wirdel::ui {

class HistoryChart : public QWidget {
  Q_OBJECT

 public:
  explicit HistoryChart(QWidget* parent);

  // The values, oldest first, and what they are ("punkty", "% możliwych").
  void SetValues(std::vector<std::optional<double>> values, const QString& unit);
  // The game to mark, by its place among the values; -1 for none.
  void SetMarked(int index);
  // When the oldest and the newest game were played, written under the two ends.
  void SetTimeSpan(const QString& oldest, const QString& newest);

  const std::vector<std::optional<double>>& Values() const { return values_; }
  // The top of the scale: the largest value rounded up to a round number.
  double ScaleTop() const;

  QSize sizeHint() const override { return {420, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Summary() const;
  // Where value `index` lies in `plot`.
  QPointF PointOf(int index, double value, const QRectF& plot) const;

  std::vector<std::optional<double>> values_;
  QString unit_;
  int marked_ = -1;
  QString oldest_;
  QString newest_;
};

}  // namespace wirdel::ui
