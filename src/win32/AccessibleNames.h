// What a screen reader is told about a control beyond its window text: a square's "Litera Ł,
// wiersz 2, kolumna 3" while its window text stays the letter that outside tests read, the
// clock's board number as its description. The control answers the reader itself (WM_GETOBJECT)
// with its standard accessible object, whose name and description are replaced by these. The
// system's annotation service would need no answering, but Wine's is a stub that keeps nothing,
// and there the reader must hear the same as on Windows.
#pragma once

#include <windows.h>

#include <string>

namespace wirdel::win32 {

void SetAccessibleName(HWND control, const std::wstring& name);
void SetAccessibleDescription(HWND control, const std::wstring& description);

}  // namespace wirdel::win32
