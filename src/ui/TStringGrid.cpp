/*
 * Presents a Qt table widget through the game's grid interface, whose row 0 is the header. Reads
 * and writes of row 0 go to the header items, and other rows are shifted by one to reach the
 * table's own. Body items are made when first written, so a cell never written reads as an empty
 * string.
 */
#include "TStringGrid.h"

#include <QHeaderView>

#include "Cp1250Text.h"

namespace wirdel::ui {

TStringGrid::TStringGrid(QWidget* parent, const QList<int>& columnWidths, int rowHeight)
    : QTableWidget(1, static_cast<int>(columnWidths.size()), parent) {
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setFixedHeight(rowHeight + 1);
  horizontalHeader()->setHighlightSections(false);
  for (int column = 0; column < columnWidths.size(); ++column) {
    setColumnWidth(column, columnWidths[column]);
    // SetCell writes to header items without a null check, so each column gets one here.
    setHorizontalHeaderItem(column, new QTableWidgetItem);
  }
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A selected row shows its word's path on the board.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // Tab follows the window's tab order instead of moving between cells, or a
  // keyboard user could never leave the table.
  setTabKeyNavigation(false);
  setWordWrap(false);
}

std::string TStringGrid::Cell(int column, int row) const {
  // Grid row 3, for instance, is table row 2.
  const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
  return cell ? ToCp1250(cell->text()) : std::string();
}

void TStringGrid::SetCell(int column, int row, const std::string& text) {
  if (row == 0) {
    horizontalHeaderItem(column)->setText(ToQString(text));
    return;
  }
  QTableWidgetItem* cell = item(row - 1, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    // The table owns the item from here on and deletes it.
    setItem(row - 1, column, cell);
  }
  cell->setText(ToQString(text));
}

}  // namespace wirdel::ui
