/*
 * Presents a list view as a grid whose row 0 is the column titles, so grid row r is list item r -
 * 1 and the grid has one row more than the list has items. The constructor adds the columns before
 * Rescale sizes them, then starts with the header and one empty item. Rescale can be repeated for
 * each new dpi, because widths_ keeps the unscaled widths.
 */
#include "ListViewGrid.h"

#include <commctrl.h>

#include <algorithm>

#include "WideText.h"
#include "WindowLayout.h"

namespace wirdel::win32 {

namespace {

constexpr int RowHeight = 16;
constexpr int LongestCell = 512;

}  // namespace

ListViewGrid::ListViewGrid(HWND listView, const std::vector<int>& widths, int dpi)
    : listView_(listView), widths_(widths) {
  ListView_SetExtendedListViewStyle(listView_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (std::size_t column = 0; column < widths_.size(); ++column) {
    LVCOLUMNW title{};
    title.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_FMT;
    title.fmt = LVCFMT_LEFT;
    title.cx = Scaled(widths_[column], dpi);
    title.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertColumn(listView_, static_cast<int>(column), &title);
  }
  Rescale(dpi);
  SetRowCount(2);
}

std::string ListViewGrid::Cell(int column, int row) const {
  // The buffer includes the terminating null, so a text longer than 511 characters is read back
  // cut.
  wchar_t text[LongestCell] = {};
  if (row == 0) {
    LVCOLUMNW title{};
    title.mask = LVCF_TEXT;
    title.pszText = text;
    title.cchTextMax = LongestCell;
    ListView_GetColumn(listView_, column, &title);
  } else {
    ListView_GetItemText(listView_, row - 1, column, text, LongestCell);
  }
  return WideToCp1250(text);
}

void ListViewGrid::SetCell(int column, int row, const std::string& text) {
  std::wstring wide = Cp1250ToWide(text);
  if (row == 0) {
    LVCOLUMNW title{};
    title.mask = LVCF_TEXT;
    title.pszText = wide.data();
    ListView_SetColumn(listView_, column, &title);
    return;
  }
  // This changes an existing item and creates none, so SetRowCount must have made the row first.
  ListView_SetItemText(listView_, row - 1, column, wide.data());
}

int ListViewGrid::RowCount() const {
  return ListView_GetItemCount(listView_) + 1;
}

void ListViewGrid::SetRowCount(int rows) {
  // Rows are removed and added at the end, so the remaining ones keep their texts; a count of 1
  // leaves just the header.
  const int items = rows - 1;
  while (ListView_GetItemCount(listView_) > items) {
    ListView_DeleteItem(listView_, ListView_GetItemCount(listView_) - 1);
  }
  while (ListView_GetItemCount(listView_) < items) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = ListView_GetItemCount(listView_);
    item.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertItem(listView_, &item);
  }
}

void ListViewGrid::Rescale(int dpi) {
  // The last column takes the room the others leave beside the scroll bar, so "Punkty" is not
  // cut short in a header whose padding the layout's widths did not allow for.
  RECT client;
  GetClientRect(listView_, &client);
  int room = client.right - GetSystemMetrics(SM_CXVSCROLL);
  for (std::size_t column = 0; column < widths_.size(); ++column) {
    int width = Scaled(widths_[column], dpi);
    // With 283 pixels free and other columns of 100 and 90, the last gets 93 even if its scaled
    // width is 80. When the room is smaller, or negative, the scaled width stands.
    if (column + 1 == widths_.size()) width = std::max(width, room);
    ListView_SetColumnWidth(listView_, static_cast<int>(column), width);
    room -= width;
  }
  // A list view's rows are as high as its small icons: a one-pixel-wide image list sets them.
  HIMAGELIST old = rowHeight_;
  rowHeight_ = ImageList_Create(1, Scaled(RowHeight, dpi), ILC_COLOR, 1, 0);
  ListView_SetImageList(listView_, rowHeight_, LVSIL_SMALL);
  // The old image list is destroyed only after the new one is in place, so the list view is not
  // left with a dead handle.
  if (old) ImageList_Destroy(old);
}

void ListViewGrid::ScrollToBottom() {
  const int items = ListView_GetItemCount(listView_);
  if (items > 0) ListView_EnsureVisible(listView_, items - 1, FALSE);
}

}  // namespace wirdel::win32
