// Two processes finishing games at once, as two windows can, each its own way of starting a
// process: what each appends, and what the file must hold afterwards (every line whole, each
// process's games in the order it appended them).
#pragma once

#include <string>

#include "GameRecord.h"

namespace wirdel::support {

inline constexpr int AppendingProcesses = 2;
inline constexpr int GamesPerProcess = 100;

// Game `game` of process `process` (1 or 2): long, so a write that were not whole would show.
play::GameRecord LongGame(int process, int game);

// Appends every game of `process` to the history at `path`; false when one was not written.
bool AppendGamesOf(int process, const std::string& path);

// Checks, as a test, that the file at `path` holds the games of both processes, whole.
void ExpectWholeLinesOfBoth(const std::string& path);

}  // namespace wirdel::support
