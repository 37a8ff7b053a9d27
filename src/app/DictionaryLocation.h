// Which file "Słownik" and the command line load. The word list in the folder the game was
// started in comes first, as it always has; then the list the player chose; an installed game also
// finds the copy installed with it, and any game finds the system's Polish word list, so it works
// when started from a menu.
#pragma once

#include <string>

#include "ProperNames.h"

namespace wirdel::app {

inline constexpr char DictionaryFileName[] = "slowa-win.txt";

struct DictionaryFile {
  std::string path;  // in the file system's encoding, for opening
  // Whether it is the current folder's "slowa-win.txt", found by "Słownik" (or --solve without a
  // list): that one loads as it always has, every entry kept.
  bool local = false;
};

// The first of: "slowa-win.txt" when a file of that name is in the current folder; the list the
// player chose (GameSettings), forgotten here when it is gone; the installed copy, first
// <prefix>/share/wirdel beside the program's folder (<prefix>/bin, or the window program's
// private folder), then wirdel/ in the XDG data folders; the system's list, dict/polish in the XDG
// data folders. Else the local name again, whose open then fails as it would have. Needs a
// QCoreApplication.
DictionaryFile FindDictionaryFile();

// How a file loads, with "Bez nazw własnych" on or off: the local list always whole.
dict::ProperNames ProperNamesOf(const DictionaryFile& file, bool leaveOutProperNames);

}  // namespace wirdel::app
