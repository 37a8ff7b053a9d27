// A word table kept as plain text, for listing with no window (the command line); the window's
// grid is a Qt table. Addressed as every grid is: (column, row), row 0 the header.
#pragma once

#include <array>
#include <vector>

#include "StringGrid.h"
#include "WordTable.h"

namespace wirdel::game {

class MemoryGrid : public StringGrid {
 public:
  std::string Cell(int column, int row) const override { return rows_.at(row).at(column); }
  void SetCell(int column, int row, const std::string& text) override {
    rows_.at(row).at(column) = text;
  }
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  void SetRowCount(int rows) override { rows_.resize(static_cast<std::size_t>(rows)); }

 private:
  std::vector<std::array<std::string, WordTableColumns>> rows_{1};
};

}  // namespace wirdel::game
