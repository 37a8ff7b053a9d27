// Text onto the Windows clipboard, as Unicode.
#pragma once

#include <windows.h>

#include <string>

namespace wirdel::win32 {

void CopyToClipboard(HWND owner, const std::wstring& text);

}  // namespace wirdel::win32
