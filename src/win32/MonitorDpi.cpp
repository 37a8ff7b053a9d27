/*
 * Finds the newer dpi calls of user32 by name and uses the older system-wide ones when a lookup
 * gives null. BecomeDpiAware has to run before windows are created or sizes are asked for.
 */
#include "MonitorDpi.h"

namespace wirdel::win32 {

namespace {

template <typename Function>
Function User32Function(const char* name) {
  // Nothing checks this cast, so the type given must match the function's signature and calling
  // convention.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

void BecomeDpiAware() {
  using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  if (const auto set = User32Function<SetContext>("SetProcessDpiAwarenessContext")) {
    // The function can exist and still refuse, for instance where this context is unknown; the
    // older request then follows.
    if (set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return;
  }
  using SetAware = BOOL(WINAPI*)();
  if (const auto set = User32Function<SetAware>("SetProcessDPIAware")) set();
}

int WindowDpi(HWND window) {
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpi = User32Function<GetDpi>("GetDpiForWindow");
  // Without a window the screen's dpi is used.
  if (getDpi && window) return static_cast<int>(getDpi(window));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

SIZE WindowSizeFor(int width, int height, DWORD style, DWORD exStyle, int dpi) {
  RECT rect{0, 0, width, height};
  using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32Function<Adjust>("AdjustWindowRectExForDpi");
  if (adjust) {
    adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  // Adjusting moves the left and top edges below zero: a 400 × 300 client that becomes {-8, -31,
  // 408, 308} gives 416 × 339.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

LOGFONTW MessageFont(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  using ParametersForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  static const auto forDpi = User32Function<ParametersForDpi>("SystemParametersInfoForDpi");
  if (forDpi) {
    forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi));
  } else {
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  }
  return metrics.lfMessageFont;
}

}  // namespace wirdel::win32
