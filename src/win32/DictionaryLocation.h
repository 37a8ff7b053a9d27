// Which file "Słownik" loads on Windows: "slowa-win.txt" in the current folder, as it always has;
// else the list the player chose (forgotten when it is gone); else the list installed beside the
// program, wpolish.txt; else the local name again, whose open then fails as it would have.
#pragma once

#include <string>

namespace wirdel::win32 {

inline constexpr char LocalDictionaryName[] = "slowa-win.txt";
inline constexpr wchar_t InstalledDictionaryName[] = L"wpolish.txt";

// UTF-8, as the core opens file names.
std::string DictionaryFilePath();

}  // namespace wirdel::win32
