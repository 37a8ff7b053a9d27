#include "TablePathView.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTableWidget>

#include "BoardPathOverlay.h"

namespace wirdel::ui {

TablePathView::TablePathView(QTableWidget* table, BoardPathOverlay* overlay)
    : QObject(table), table_(table), overlay_(overlay) {
  table->viewport()->setMouseTracking(true);
  table->viewport()->installEventFilter(this);
  // A new selection is shown even with the pointer resting on another row,
  // until the pointer moves again.
  connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { Hover(-1); });
}

void TablePathView::SetRowPath(int row, const game::SquarePath& path) {
  if (row >= static_cast<int>(rowPaths_.size()))
    rowPaths_.resize(static_cast<std::size_t>(row) + 1);
  rowPaths_[static_cast<std::size_t>(row)] = path;
  Refresh();
}

void TablePathView::Clear() {
  rowPaths_.clear();
  table_->clearSelection();
  Refresh();
}

void TablePathView::SetLettersHidden(bool hidden) {
  lettersHidden_ = hidden;
  Refresh();
}

bool TablePathView::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Leave) {
    Hover(-1);
  } else if (event->type() == QEvent::MouseMove) {
    // Scrolling under a resting pointer also reports a move: only a pointer
    // that really moved points at a row.
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->globalPosition() == lastPointer_) return false;
    lastPointer_ = move->globalPosition();
    const int tableRow = table_->rowAt(move->position().toPoint().y());
    Hover(tableRow == -1 ? -1 : tableRow + 1);
  }
  return false;
}

void TablePathView::Hover(int row) {
  hoveredRow_ = row;
  Refresh();
}

int TablePathView::SelectedRow() const {
  const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row() + 1;
}

void TablePathView::Refresh() {
  const int row = hoveredRow_ != -1 ? hoveredRow_ : SelectedRow();
  const bool hasPath = !lettersHidden_ && row >= 0 && row < static_cast<int>(rowPaths_.size());
  overlay_->ShowPath(hasPath ? rowPaths_[static_cast<std::size_t>(row)] : game::SquarePath{});
}

}  // namespace wirdel::ui
