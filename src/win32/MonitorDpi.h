// The dpi a window is drawn at, and the window size for a client area at that dpi. Per-monitor
// dpi arrived in Windows 10; on older systems the system dpi stands for every monitor, so the
// newer calls are looked up at run time and the program still starts there.
#pragma once

#include <windows.h>

namespace wirdel::win32 {

// Asks for per-monitor dpi awareness where the manifest's request was not honoured.
void BecomeDpiAware();

int WindowDpi(HWND window);

// The outer size of a window of `style` whose client area is `width` × `height` at `dpi`.
SIZE WindowSizeFor(int width, int height, DWORD style, DWORD exStyle, int dpi);

// The system's message font (the dialog font) at `dpi`.
LOGFONTW MessageFont(int dpi);

}  // namespace wirdel::win32
