// Text at the Windows API: the game's Windows-1250 words and the UTF-8 file names of the
// program become UTF-16 there and back, here alone.
#pragma once

#include <string>

namespace wirdel::win32 {

std::wstring Cp1250ToWide(const std::string& cp1250);
// Characters the code page lacks become "?".
std::string WideToCp1250(const std::wstring& text);

std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& text);

}  // namespace wirdel::win32
