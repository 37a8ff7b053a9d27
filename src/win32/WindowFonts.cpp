/*
 * Builds the two fonts for one dpi from the system's message font, changing its face when the
 * preferred one is installed, and deletes both with the object.
 */
#include "WindowFonts.h"

#include <cwchar>

#include "MonitorDpi.h"

namespace wirdel::win32 {

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero ends the enumeration, as one match is enough.
  return 0;
}

bool FontInstalled(const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

LOGFONTW GameFace(int dpi) {
  // Static, so the installed fonts are searched only on the first call.
  static const bool sansInstalled = FontInstalled(L"Microsoft Sans Serif");
  LOGFONTW font = MessageFont(dpi);
  if (sansInstalled) wcsncpy(font.lfFaceName, L"Microsoft Sans Serif", LF_FACESIZE - 1);
  font.lfCharSet = EASTEUROPE_CHARSET;
  font.lfWeight = FW_NORMAL;
  font.lfItalic = FALSE;
  font.lfUnderline = FALSE;
  return font;
}

HFONT FontOfHeight(int pixels, int dpi) {
  LOGFONTW font = GameFace(dpi);
  // A negative height means the height of the characters without internal leading; 11 pixels at
  // 192 dpi give -22.
  font.lfHeight = -Scaled(pixels, dpi);
  font.lfWidth = 0;
  return CreateFontIndirectW(&font);
}

}  // namespace

WindowFonts::WindowFonts(int dpi) : dialog_(FontOfHeight(11, dpi)), large_(FontOfHeight(19, dpi)) {}

WindowFonts::~WindowFonts() {
  DeleteObject(dialog_);
  DeleteObject(large_);
}

}  // namespace wirdel::win32
