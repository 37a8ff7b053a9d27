// The window's two fonts at one dpi: the dialog text at 11 pixels and the squares' and the
// clock's at 19 pixels (both at 96 dpi). Their face is "Microsoft Sans Serif", the font Windows
// shows for the old bitmap "MS Sans Serif" and which has every Polish letter; without it, the
// system's dialog font.
#pragma once

#include <windows.h>

#include "WindowLayout.h"

namespace wirdel::win32 {

class WindowFonts {
 public:
  explicit WindowFonts(int dpi);
  ~WindowFonts();
  WindowFonts(const WindowFonts&) = delete;
  WindowFonts& operator=(const WindowFonts&) = delete;

  HFONT Font(ControlFont which) const { return which == ControlFont::Large ? large_ : dialog_; }

 private:
  HFONT dialog_;
  HFONT large_;
};

}  // namespace wirdel::win32
