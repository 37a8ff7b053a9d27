// The history window's chart on Windows, drawn with GDI in a control of its own: one result a
// game, oldest at the left, dots joined by a line over a scale from 0 whose top is written beside
// it, and the dates of the oldest and newest game under the two ends. A game with no value (no
// share without a list) is left out of the line. The control's window text says what it shows, so
// a screen reader reads it as the control's name, and tests read the chart's state there.
#pragma once

#include <windows.h>

#include <string>

#include "HistoryChartValues.h"

namespace wirdel::win32 {

inline constexpr wchar_t HistoryChartClass[] = L"WirdelHistoryChart";

class HistoryChart {
 public:
  // Registers the control's class, once, for a dialog template to name.
  static void RegisterControlClass(HINSTANCE instance);

  // Draws into `control`, a window of the class above, from now on.
  void Attach(HWND control);
  void Show(play::ChartValues values, const std::string& unit, const std::wstring& oldest,
            const std::wstring& newest);
  // The game to mark, by its place among the values; -1 for none.
  void Mark(int index);

 private:
  static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc) const;
  // Where value `index` lies in `plot`.
  POINT PointOf(int index, double value, const RECT& plot) const;

  HWND control_ = nullptr;
  play::ChartValues values_;
  std::wstring unit_;
  std::wstring oldest_;
  std::wstring newest_;
  int marked_ = -1;
};

}  // namespace wirdel::win32
