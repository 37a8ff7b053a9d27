// The word table's grid: a table widget addressed like a grid whose row 0
// is the header, so grid row r is table row r - 1.
#pragma once

#include <QTableWidget>

#include "StringGrid.h"

namespace wirdel::ui {

class TStringGrid : public QTableWidget, public game::StringGrid {
  Q_OBJECT

 public:
  TStringGrid(QWidget* parent, const QList<int>& columnWidths, int rowHeight);

  std::string Cell(int column, int row) const override;
  void SetCell(int column, int row, const std::string& text) override;
  int RowCount() const override { return rowCount() + 1; }
  void SetRowCount(int rows) override { setRowCount(rows - 1); }
};

}  // namespace wirdel::ui
