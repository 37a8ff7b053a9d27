/*
 * Keeps one path per grid row and works out from the pointed row, the selected row and the hidden
 * flag which one is shown. Each setter copies the shown path, changes its own piece of state and
 * lets Changed compare, so a repaint is asked for only when the picture really differs. Draw takes
 * the same Shown() path.
 */
#include "BoardPathOverlay.h"

#include "WindowLayout.h"

namespace wirdel::win32 {

namespace {

const game::SquarePath NoPath;
constexpr COLORREF PathColor = RGB(220, 0, 0);

}  // namespace

void BoardPathOverlay::SetRowPath(int row, const game::SquarePath& path) {
  // A copy, not a reference: Shown() may refer into rowPaths_, which the lines below resize or
  // overwrite.
  const game::SquarePath before = Shown();
  // Rows may come in any order but must not be negative. Setting row 3 first grows the list to
  // four, with rows 0 to 2 empty.
  if (row >= static_cast<int>(rowPaths_.size()))
    rowPaths_.resize(static_cast<std::size_t>(row) + 1);
  rowPaths_[static_cast<std::size_t>(row)] = path;
  Changed(before);
}

void BoardPathOverlay::Clear() {
  const game::SquarePath before = Shown();
  rowPaths_.clear();
  pointedRow_ = selectedRow_ = -1;
  Changed(before);
}

void BoardPathOverlay::SetHidden(bool hidden) {
  const game::SquarePath before = Shown();
  hidden_ = hidden;
  Changed(before);
}

void BoardPathOverlay::SetPointedRow(int row) {
  const game::SquarePath before = Shown();
  pointedRow_ = row;
  Changed(before);
}

void BoardPathOverlay::SetSelectedRow(int row) {
  const game::SquarePath before = Shown();
  selectedRow_ = row;
  Changed(before);
}

const game::SquarePath& BoardPathOverlay::Shown() const {
  // A pointed row without a path still hides the selected one: there is no falling back from it.
  const int row = pointedRow_ != -1 ? pointedRow_ : selectedRow_;
  if (hidden_ || row < 0 || row >= static_cast<int>(rowPaths_.size())) return NoPath;
  return rowPaths_[static_cast<std::size_t>(row)];
}

void BoardPathOverlay::Changed(const game::SquarePath& before) {
  if (Shown() != before) repaint_();
}

void BoardPathOverlay::Draw(HDC dc, POINT origin, const std::function<POINT(int square)>& centre,
                            int dpi) const {
  const game::SquarePath& path = Shown();
  if (path.empty()) return;
  HPEN pen = CreatePen(PS_SOLID, Scaled(3, dpi), PathColor);
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  auto at = [&](int square) {
    const POINT point = centre(square);
    // From client coordinates to those of `dc`: a centre at (120, 80) with origin (100, 60) is
    // drawn at (20, 20).
    return POINT{point.x - origin.x, point.y - origin.y};
  };
  const POINT first = at(path.front());
  const int ring = Scaled(9, dpi);
  Ellipse(dc, first.x - ring, first.y - ring, first.x + ring, first.y + ring);
  MoveToEx(dc, first.x, first.y, nullptr);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const POINT next = at(path[i]);
    LineTo(dc, next.x, next.y);
  }
  // The old objects go back first, as a pen still selected into a DC must not be deleted.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

}  // namespace wirdel::win32
