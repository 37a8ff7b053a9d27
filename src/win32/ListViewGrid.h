// The word table on a report-mode list view: the grid's header row is the list view's column
// titles, and its rows below the header are the list view's items, the total row last. Texts
// are stored in the list view itself, so outside tests read exactly what it shows.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "StringGrid.h"

namespace wirdel::win32 {

class ListViewGrid : public game::StringGrid {
 public:
  // Adds the columns of `widths` (at 96 dpi) to `listView`.
  ListViewGrid(HWND listView, const std::vector<int>& widths, int dpi);

  std::string Cell(int column, int row) const override;
  void SetCell(int column, int row, const std::string& text) override;
  int RowCount() const override;
  void SetRowCount(int rows) override;

  // Column widths and row height for a new dpi.
  void Rescale(int dpi);
  // Shows the last row.
  void ScrollToBottom();
  HWND Handle() const { return listView_; }

 private:
  HWND listView_;
  std::vector<int> widths_;
  HIMAGELIST rowHeight_ = nullptr;
};

}  // namespace wirdel::win32
