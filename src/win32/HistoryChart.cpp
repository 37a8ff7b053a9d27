/*
 * Paints a line chart of optional values into a child control with plain GDI. Attach stores the
 * object's address in the control's user data, and Procedure fetches it back to pass WM_PAINT on
 * to Paint. Show and Mark only change the stored state and invalidate the control, so the drawing
 * follows with the next paint message. Attach has to come first, because both of them work on the
 * handle it stores.
 */
#include "HistoryChart.h"

#include <algorithm>
#include <cmath>

#include "WideText.h"

namespace wirdel::win32 {

namespace {

constexpr wchar_t NoGames[] = L"Brak zapisanych gier";

// GDI objects of the chart, put back into the device context as they go.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selected() { SelectObject(dc_, old_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

int TextWidth(HDC dc, const std::wstring& text) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

void Write(HDC dc, const std::wstring& text, RECT place, UINT format) {
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &place,
            format | DT_SINGLELINE | DT_NOPREFIX);
}

void Line(HDC dc, POINT from, POINT to) {
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

}  // namespace

void HistoryChart::RegisterControlClass(HINSTANCE instance) {
  WNDCLASSEXW chartClass{};
  chartClass.cbSize = sizeof chartClass;
  // A class that is already registered ends the call here, so this can run before each opening of
  // the dialog.
  if (GetClassInfoExW(instance, HistoryChartClass, &chartClass)) return;
  chartClass.lpfnWndProc = Procedure;
  chartClass.hInstance = instance;
  chartClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  chartClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  chartClass.lpszClassName = HistoryChartClass;
  RegisterClassExW(&chartClass);
}

void HistoryChart::Attach(HWND control) {
  control_ = control;
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void HistoryChart::Show(play::ChartValues values, const std::string& unit,
                        const std::wstring& oldest, const std::wstring& newest) {
  // The values are moved before the summary is built, so the summary has to read values_ and not
  // the parameter.
  values_ = std::move(values);
  unit_ = Cp1250ToWide(unit);
  oldest_ = oldest;
  newest_ = newest;
  SetWindowTextW(control_, Cp1250ToWide(play::ChartSummary(values_, unit)).c_str());
  InvalidateRect(control_, nullptr, TRUE);
}

void HistoryChart::Mark(int index) {
  marked_ = index;
  InvalidateRect(control_, nullptr, TRUE);
}

LRESULT CALLBACK HistoryChart::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto* chart =
      reinterpret_cast<const HistoryChart*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  // Until Attach has run the user data is null, so messages sent during the window's creation get
  // the default handling.
  if (message != WM_PAINT || chart == nullptr) {
    return DefWindowProcW(control, message, wParam, lParam);
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(control, &paint);
  chart->Paint(dc);
  EndPaint(control, &paint);
  return 0;
}

// Indices are spread evenly over the width: with 5 values in a plot from 50 to 450, index 1 lies
// at 50 + 400 * 1 / 4 = 150. A single value is centred, which also avoids dividing by count - 1 =
// 0. Heights are measured up from the bottom: 30 on a scale to 40, in a plot 100 high, lies 75
// pixels above it.
POINT HistoryChart::PointOf(int index, double value, const RECT& plot) const {
  const int count = static_cast<int>(values_.size());
  const int width = plot.right - plot.left;
  const int x = count == 1 ? plot.left + width / 2 : plot.left + width * index / (count - 1);
  const double height = plot.bottom - plot.top;
  const double top = play::ChartScaleTop(values_);
  return {x, plot.bottom - static_cast<LONG>(std::lround(height * value / top))};
}

void HistoryChart::Paint(HDC dc) const {
  RECT area;
  GetClientRect(control_, &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  // The control keeps no font of its own and borrows its parent's. It must be selected before the
  // text is measured, since the margins and dot sizes below derive from its height.
  const Selected font(
      dc, reinterpret_cast<HGDIOBJ>(SendMessageW(GetParent(control_), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = metrics.tmHeight;
  const std::wstring top =
      Cp1250ToWide(play::ChartNumber(play::ChartScaleTop(values_))) + L' ' + unit_;
  // The left margin fits the scale's top label and a gap: a label 40 wide with a line height of 16
  // starts the plot at 40 + 8 + 4 = 52.
  const int left = TextWidth(dc, top) + lineHeight / 2 + 4;
  const RECT plot{left, lineHeight, area.right - lineHeight, area.bottom - 2 * lineHeight};

  // The inner block ends the pen's selection before DeleteObject, which fails on a pen still
  // selected into a context.
  const HPEN axisPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
  {
    const Selected axis(dc, axisPen);
    Line(dc, {plot.left, plot.top}, {plot.right, plot.top});
    Line(dc, {plot.left, plot.bottom}, {plot.right, plot.bottom});
  }
  DeleteObject(axisPen);
  Write(dc, top, {0, plot.top - lineHeight / 2, left - 4, plot.top + lineHeight / 2 + 1},
        DT_RIGHT | DT_VCENTER);
  Write(dc, L"0", {0, plot.bottom - lineHeight / 2, left - 4, plot.bottom + lineHeight / 2 + 1},
        DT_RIGHT | DT_VCENTER);
  const RECT under{plot.left, plot.bottom + 2, plot.right, plot.bottom + 2 + lineHeight};
  Write(dc, oldest_, under, DT_LEFT | DT_TOP);
  // With one value both dates belong to the same game, so only the left one is written.
  if (values_.size() > 1) Write(dc, newest_, under, DT_RIGHT | DT_TOP);
  if (values_.empty()) {
    Write(dc, NoGames, plot, DT_CENTER | DT_VCENTER);
    return;
  }

  const COLORREF ink = GetSysColor(COLOR_HIGHLIGHT);
  const HPEN linePen = CreatePen(PS_SOLID, std::max(2, lineHeight / 7), ink);
  const HBRUSH dotBrush = CreateSolidBrush(ink);
  {
    const Selected pen(dc, linePen);
    const Selected brush(dc, dotBrush);
    // The first value present only moves the pen, and later ones draw a line to themselves. A
    // missing value does not break the line: 10, none, 30 gives one stroke from the first point to
    // the third.
    bool drawing = false;
    for (int index = 0; index < static_cast<int>(values_.size()); ++index) {
      const auto& value = values_[static_cast<std::size_t>(index)];
      if (!value) continue;
      const POINT point = PointOf(index, *value, plot);
      drawing ? LineTo(dc, point.x, point.y) : MoveToEx(dc, point.x, point.y, nullptr);
      drawing = true;
    }
    // The dots are drawn in a second pass, so they cover the line instead of being crossed by it.
    for (int index = 0; index < static_cast<int>(values_.size()); ++index) {
      const auto& value = values_[static_cast<std::size_t>(index)];
      if (!value) continue;
      const POINT point = PointOf(index, *value, plot);
      const int radius = index == marked_ ? lineHeight / 2 : lineHeight / 4 + 1;
      // Ellipse leaves out the right and bottom edges of its box, hence the + 1: a radius of 5
      // gives a box 11 pixels wide, centred on the point.
      Ellipse(dc, point.x - radius, point.y - radius, point.x + radius + 1, point.y + radius + 1);
    }
  }
  DeleteObject(linePen);
  DeleteObject(dotBrush);
}

}  // namespace wirdel::win32
