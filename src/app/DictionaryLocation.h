// Which file "Słownik" and the command line load. The word list in the folder the game was
// started in comes first, as it always has; an installed game also finds the copy installed with
// it, beside its own prefix or in the XDG data folders, so it works when started from a menu.
#pragma once

#include <string>

namespace wirdel::app {

inline constexpr char DictionaryFileName[] = "slowa-win.txt";

// "slowa-win.txt" when a file of that name is in the current folder; else the installed copy,
// first <prefix>/share/wirdel beside the program's <prefix>/bin, then wirdel/ in the XDG data
// folders; else the local name again, whose open then fails as it would have. Needs a
// QCoreApplication. The path is in the file system's encoding, for opening.
std::string DictionaryFilePath();

}  // namespace wirdel::app
