// Which file "Słownik" loads on Windows: "slowa-win.txt" in the current folder, as it always has;
// else the list the player chose (forgotten when it is gone); else the list installed beside the
// program, wpolish.txt; else the local name again, whose open then fails as it would have.
#pragma once

#include <string>

namespace wirdel::win32 {

inline constexpr char LocalDictionaryName[] = "slowa-win.txt";
inline constexpr wchar_t InstalledDictionaryName[] = L"wpolish.txt";

struct DictionaryFile {
  std::string path;  // UTF-8, as the core opens file names
  // The current folder's own list, which always loads whole, proper names too.
  bool foldersOwn = false;
};

DictionaryFile FindDictionaryFile();

}  // namespace wirdel::win32
