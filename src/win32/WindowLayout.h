// Where every control of the window lies, at 96 dpi, in the order of the tab stops, and the
// window's own client size; scaled to the monitor's dpi when the window is laid out.
#pragma once

#include <windows.h>

#include <vector>

namespace wirdel::win32 {

enum class ControlFont { Dialog, Large };

struct ControlPlace {
  int id;
  const wchar_t* windowClass;
  const wchar_t* text;
  int left, top, width, height;
  DWORD style;
  DWORD exStyle;
  ControlFont font;
};

inline constexpr int ClientWidth = 417;
inline constexpr int ClientHeight = 271;
inline constexpr int LayoutDpi = 96;

// The named controls other than the squares, in tab order, then the squares row by row.
const std::vector<ControlPlace>& WindowControls();

// A length of the layout in pixels at `dpi`.
int Scaled(int length, int dpi);

}  // namespace wirdel::win32
