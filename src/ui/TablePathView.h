// Shows on the board the path of the word-table row the pointer last moved
// onto, or else of the selected row. The paths are kept here by grid row, beside the
// table that lists the words; rows without one (the total row, an empty row)
// draw nothing, and nothing is drawn while the board's letters are hidden.
#pragma once

#include <QObject>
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
  void Hover(int row);
  int SelectedRow() const;
  void Refresh();

  QTableWidget* table_;
  BoardPathOverlay* overlay_;
  std::vector<game::SquarePath> rowPaths_;
  int hoveredRow_ = -1;
  QPointF lastPointer_;
  bool lettersHidden_ = true;
};

}  // namespace wirdel::ui
