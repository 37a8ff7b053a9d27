// The path of a table word drawn over the board: a red line through its squares' centres, with a
// ring on the first. The row pointed at in the word table wins over the selected row; nothing is
// drawn while the letters are hidden. The squares draw the parts over themselves and the window
// the parts over the gaps between them, so the line looks whole.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "SquarePath.h"

namespace wirdel::win32 {

class BoardPathOverlay {
 public:
  // `repaint` is called whenever the path shown changes.
  explicit BoardPathOverlay(std::function<void()> repaint) : repaint_(std::move(repaint)) {}

  void SetRowPath(int row, const game::SquarePath& path);
  void Clear();
  void SetHidden(bool hidden);
  // Grid rows (the header is row 0); -1 for none.
  void SetPointedRow(int row);
  void SetSelectedRow(int row);

  const game::SquarePath& Shown() const;

  // Draws the shown path on `dc`, whose origin is at `origin` in the window's client area, where
  // `centre` gives each square's centre.
  void Draw(HDC dc, POINT origin, const std::function<POINT(int square)>& centre, int dpi) const;

 private:
  void Changed(const game::SquarePath& before);

  std::function<void()> repaint_;
  std::vector<game::SquarePath> rowPaths_;
  bool hidden_ = true;
  int pointedRow_ = -1;
  int selectedRow_ = -1;
};

}  // namespace wirdel::win32
