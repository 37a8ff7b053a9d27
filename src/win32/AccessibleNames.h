// What a screen reader is told about a control beyond its window text, through the system's
// accessibility annotations (Dynamic Annotation): a square's "Litera Ł, wiersz 2, kolumna 3",
// while its window text stays the letter that outside tests read. Where the system has no
// annotation service (Wine has none) the reader hears the window text, which never shows a hidden
// letter either.
#pragma once

#include <windows.h>

#include <string>

namespace wirdel::win32 {

void SetAccessibleName(HWND control, const std::wstring& name);
void SetAccessibleDescription(HWND control, const std::wstring& description);

}  // namespace wirdel::win32
