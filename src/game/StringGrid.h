// What the word table needs of its grid: cells addressed (column, row) with
// row 0 the header, and a row count that includes the header.
#pragma once

#include <string>

namespace wirdel::game {

class StringGrid {
 public:
  virtual ~StringGrid() = default;
  virtual std::string Cell(int column, int row) const = 0;  // Windows-1250
  virtual void SetCell(int column, int row, const std::string& text) = 0;
  virtual int RowCount() const = 0;
  virtual void SetRowCount(int rows) = 0;
};

}  // namespace wirdel::game
