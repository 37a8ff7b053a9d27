#include "SquareLabel.h"

#include "WideText.h"

namespace wirdel::win32 {

using game::TColor;

// TColor's 0x00BBGGRR layout is the COLORREF's.
SquareLabel::SquareLabel(HWND control, TColor initialBackground)
    : control_(control),
      background_(initialBackground),
      brush_(CreateSolidBrush(initialBackground)) {}

SquareLabel::~SquareLabel() {
  DeleteObject(brush_);
}

void SquareLabel::SetCaption(const std::string& text) {
  SetWindowTextW(control_, Cp1250ToWide(text).c_str());
}

void SquareLabel::SetBackground(TColor color) {
  if (color == background_) return;
  background_ = color;
  DeleteObject(brush_);
  brush_ = CreateSolidBrush(color);
  InvalidateRect(control_, nullptr, TRUE);
}

void SquareLabel::SetFontColor(TColor color) {
  fontColor_ = color;
  InvalidateRect(control_, nullptr, TRUE);
}

HBRUSH SquareLabel::Paint(HDC dc) const {
  SetTextColor(dc, fontColor_);
  SetBkColor(dc, background_);
  return brush_;
}

}  // namespace wirdel::win32
