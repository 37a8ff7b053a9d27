// A bare "wirdel" opens the window, which is a program of its own, so that the command line loads
// no graphical libraries and starts in a fraction of the time. Where the window program is, is
// decided when the launcher is built, and only there is it looked for: in the build tree, beside
// "wirdel"; once installed, in the game's private folder. Anything else that answers to the name
// (a program planted in another folder, one in the current folder) is never run.
#pragma once

#include <ostream>

namespace wirdel::app {

inline constexpr char WindowProgramName[] = "wirdel-window";

// Set for the program the launcher starts, to the path it started: a launcher that finds it set
// was started in the window program's place (a link to "wirdel", a copy of it), and refuses
// rather than start itself forever. The window program removes it, for what it starts.
inline constexpr char LaunchedWindowVariable[] = "WIRDEL_LAUNCHED_WINDOW";

// Replaces this process with the window program, passing `argv` on unchanged: its argv[0] gives
// the window the launcher's name, as the desktop and the settings know it. Returns only when the
// window program could not be started, after saying why on `err`; the exit code then.
int OpenWindow(char** argv, std::ostream& err);

}  // namespace wirdel::app
