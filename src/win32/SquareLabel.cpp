/*
 * Keeps a square's caption, colours and spoken texts on its control and repaints by invalidating
 * it, so that the parent's next WM_DRAWITEM can reach Draw. The brush is owned here and matches
 * background_. SetLetterHidden only stores its flag, so it has to come before the SetCaption whose
 * spoken name should respect it.
 */
#include "SquareLabel.h"

#include "AccessibleNames.h"
#include "SpokenTexts.h"
#include "WideText.h"

namespace wirdel::win32 {

using game::TColor;

// TColor's 0x00BBGGRR layout is the COLORREF's.
SquareLabel::SquareLabel(HWND control, TColor initialBackground, int row, int column)
    : control_(control),
      row_(row),
      column_(column),
      background_(initialBackground),
      brush_(CreateSolidBrush(initialBackground)) {
  UpdateSpokenName("L1");
  SetAccessibleDescription(control_, Cp1250ToWide(game::SquareSpokenRole(false)));
}

SquareLabel::~SquareLabel() {
  DeleteObject(brush_);
}

void SquareLabel::SetCaption(const std::string& text) {
  SetWindowTextW(control_, Cp1250ToWide(text).c_str());
  InvalidateRect(control_, nullptr, FALSE);
  UpdateSpokenName(text);
}

void SquareLabel::UpdateSpokenName(const std::string& caption) {
  SetAccessibleName(control_,
                    Cp1250ToWide(game::SquareSpokenName(caption, letterHidden_, row_, column_)));
}

void SquareLabel::SetBackground(TColor color) {
  if (color == background_) return;
  background_ = color;
  SetAccessibleDescription(control_, Cp1250ToWide(game::SquareSpokenRole(color == game::Yellow)));
  // The old brush is freed before its handle is overwritten, or each colour change would leak a
  // GDI object.
  DeleteObject(brush_);
  brush_ = CreateSolidBrush(color);
  InvalidateRect(control_, nullptr, TRUE);
}

void SquareLabel::SetFontColor(TColor color) {
  fontColor_ = color;
  InvalidateRect(control_, nullptr, TRUE);
}

void SquareLabel::Draw(const DRAWITEMSTRUCT& item, HFONT font) const {
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, brush_);
  // Room for seven characters and the terminator; a longer caption would be drawn cut off.
  wchar_t caption[8] = {};
  const int length = GetWindowTextW(control_, caption, 8);
  const HGDIOBJ oldFont = SelectObject(item.hDC, font);
  SetTextColor(item.hDC, fontColor_);
  SetBkMode(item.hDC, TRANSPARENT);
  DrawTextW(item.hDC, caption, length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, oldFont);
}

}  // namespace wirdel::win32
