#include "TablePathView.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QTableWidget>

#include "BoardPathOverlay.h"

TablePathView::TablePathView(QTableWidget* table, BoardPathOverlay* overlay)
    : QObject(table), table_(table), overlay_(overlay) {
  table->setMouseTracking(true);
  table->viewport()->setMouseTracking(true);
  table->viewport()->installEventFilter(this);
  connect(table, &QTableWidget::entered, this,
          [this](const QModelIndex& index) { Hover(index.row() + 1); });
  connect(table, &QTableWidget::viewportEntered, this, [this] { Hover(-1); });
  connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TablePathView::Refresh);
}

void TablePathView::SetRowPath(int row, const SquarePath& path) {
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
  if (event->type() == QEvent::Leave) Hover(-1);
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
  overlay_->ShowPath(hasPath ? rowPaths_[static_cast<std::size_t>(row)] : SquarePath{});
}
