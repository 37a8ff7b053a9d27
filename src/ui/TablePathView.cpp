#include "TablePathView.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

#include "BoardPathOverlay.h"
#include "Cp1250Text.h"
#include "SpokenTexts.h"

namespace wirdel::ui {

TablePathView::TablePathView(QTableWidget* table, BoardPathOverlay* overlay)
    : QObject(table), table_(table), overlay_(overlay) {
  table->viewport()->setMouseTracking(true);
  table->viewport()->installEventFilter(this);
  // A new selection is shown even with the pointer resting on another row,
  // until the pointer moves again.
  connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    pointing_ = false;
    Refresh();
  });
  // Scrolling moves another row under a resting pointer.
  connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Refresh(); });
}

void TablePathView::SetRowPath(int row, const game::SquarePath& path) {
  if (row >= static_cast<int>(rowPaths_.size()))
    rowPaths_.resize(static_cast<std::size_t>(row) + 1);
  rowPaths_[static_cast<std::size_t>(row)] = path;
  // On every cell of the row, so the current cell, wherever it is, says it.
  const QString squares = ToQString(game::PathSpokenDescription(path));
  for (int column = 0; column < table_->columnCount(); ++column) {
    QTableWidgetItem* cell = table_->item(row - 1, column);
    if (cell == nullptr) {
      cell = new QTableWidgetItem;
      table_->setItem(row - 1, column, cell);
    }
    cell->setData(Qt::AccessibleDescriptionRole, squares);
  }
  Refresh();
}

void TablePathView::Clear() {
  rowPaths_.clear();
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = 0; column < table_->columnCount(); ++column) {
      if (QTableWidgetItem* cell = table_->item(row, column))
        cell->setData(Qt::AccessibleDescriptionRole, QVariant());
    }
  }
  table_->clearSelection();
  Refresh();
}

void TablePathView::SetLettersHidden(bool hidden) {
  lettersHidden_ = hidden;
  Refresh();
}

bool TablePathView::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Leave) {
    pointing_ = false;
    lastGlobalPointer_ = {};
    Refresh();
  } else if (event->type() == QEvent::MouseMove) {
    // Scrolling under a resting pointer also reports a move: only a pointer
    // that really moved points anew (and wins over a new selection).
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->globalPosition() == lastGlobalPointer_) return false;
    lastGlobalPointer_ = move->globalPosition();
    pointing_ = true;
    pointer_ = move->position().toPoint();
    Refresh();
  }
  return false;
}

int TablePathView::PointedRow() const {
  const int tableRow = table_->rowAt(pointer_.y());
  return tableRow == -1 ? -1 : tableRow + 1;
}

int TablePathView::SelectedRow() const {
  const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.first().row() + 1;
}

void TablePathView::Refresh() {
  const int pointed = pointing_ ? PointedRow() : -1;
  const int row = pointed != -1 ? pointed : SelectedRow();
  const bool hasPath = !lettersHidden_ && row >= 0 && row < static_cast<int>(rowPaths_.size());
  overlay_->ShowPath(hasPath ? rowPaths_[static_cast<std::size_t>(row)] : game::SquarePath{});
}

}  // namespace wirdel::ui
