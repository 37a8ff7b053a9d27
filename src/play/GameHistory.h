// The history file: every finished game appended as one line of JSON, read back newest last.
// Nothing in it is ever lost: a record goes in with one write that begins with a line end when
// the file does not end in one (a line cut off by a crash), so the record is a line of its own;
// several processes may append at once; a line that cannot be read is skipped, never removed.
// A failure is returned, never thrown: the game goes on without its record.
#pragma once

#include <string>
#include <vector>

#include "GameRecord.h"

namespace wirdel::play {

// Appends `record` to the file at `path` (UTF-8), creating it and its folders when missing.
// False when it could not be written whole.
bool AppendGameRecord(const std::string& path, const GameRecord& record);

struct GameHistory {
  std::vector<GameRecord> games;  // in the file's order, oldest first
  int unreadableLines = 0;        // skipped, and left in the file
};

// The games the file holds; none when there is no file or it cannot be read.
GameHistory ReadGameHistory(const std::string& path);

}  // namespace wirdel::play
