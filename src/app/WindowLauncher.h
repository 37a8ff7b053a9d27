// A bare "wirdel" opens the window, which is a program of its own, so that the command line loads
// no graphical libraries and starts in a fraction of the time. Once installed, the window program
// lives in the game's private folder; in the build tree, beside "wirdel".
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace wirdel::app {

inline constexpr char WindowProgramName[] = "wirdel-window";

// Where the window program may be, in the order tried, for "wirdel" in `programFolder`.
std::vector<std::filesystem::path> WindowProgramCandidates(
    const std::filesystem::path& programFolder);

// Replaces this process with the window program, passing `argv` on unchanged: its argv[0] gives
// the window the launcher's name, as the desktop and the settings know it. Returns only when no
// candidate could be started, after saying why on `err`; the exit code then.
int OpenWindow(char** argv, std::ostream& err);

}  // namespace wirdel::app
