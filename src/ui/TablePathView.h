// Shows on the board the path of the word-table row under the pointer, or else
// of the selected row. The row under the pointer counts from the pointer's last
// move, and again whenever the table scrolls or grows beneath it; a new
// selection wins over it until the pointer moves. The paths are kept here by
// grid row, beside the table that lists the words; rows without one (the total
// row, an empty row) draw nothing, and nothing is drawn while the board's
// letters are hidden. Each row with a path also tells a screen reader its squares.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <vector>

#include "SquarePath.h"

class QTableWidget;

namespace wirdel::ui {

class BoardPathOverlay;

class TablePathView : public QObject {
  Q_OBJECT

 public:
  TablePathView(QTableWidget* table, BoardPathOverlay* overlay);

  // Grid row `row` (the header is row 0) lists the word spelt by `path`.
  void SetRowPath(int row, const game::SquarePath& path);
  // The table was reset: no row has a path.
  void Clear();
  void SetLettersHidden(bool hidden);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The grid row under the pointer, or -1 when the pointer points at no row.
  int PointedRow() const;
  int SelectedRow() const;
  void Refresh();

  QTableWidget* table_;
  BoardPathOverlay* overlay_;
  std::vector<game::SquarePath> rowPaths_;
  // Where the pointer rests over the table's viewport, while it counts.
  bool pointing_ = false;
  QPoint pointer_;
  QPointF lastGlobalPointer_;
  bool lettersHidden_ = true;
};

}  // namespace wirdel::ui
