// Where the record of games lives on Windows: games.jsonl in the game's folder of the user's
// application data, %APPDATA%\Wirdel PL (so tests point APPDATA at a folder of their own).
#pragma once

#include <string>

namespace wirdel::win32 {

// UTF-8, as the core opens file names.
std::string HistoryFilePath();

}  // namespace wirdel::win32
