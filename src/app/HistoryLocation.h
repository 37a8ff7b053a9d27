// Where the record of games lives on Linux: games.jsonl in the game's data folder,
// $XDG_DATA_HOME/wirdel (~/.local/share/wirdel when that is not set, or not an absolute path, as
// the XDG rules have it).
#pragma once

#include <string>

namespace wirdel::app {

// The history file's path, in the file system's encoding.
std::string HistoryFilePath();

}  // namespace wirdel::app
