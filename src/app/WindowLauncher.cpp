#include "WindowLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace wirdel::app {

namespace {

// The folder of this program's file, wherever it was started from.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

struct StartFailure {
  std::filesystem::path program;
  int reason;
};

}  // namespace

std::vector<std::filesystem::path> WindowProgramCandidates(
    const std::filesystem::path& programFolder) {
  return {(programFolder / WIRDEL_WINDOW_FROM_BINDIR / WindowProgramName).lexically_normal(),
          programFolder / WindowProgramName};
}

int OpenWindow(char** argv, std::ostream& err) {
  std::optional<StartFailure> failure;
  for (const std::filesystem::path& program : WindowProgramCandidates(ProgramFolder())) {
    execv(program.c_str(), argv);
    // One that is there but will not start tells more than the installed one being missing.
    if (!failure || (failure->reason == ENOENT && errno != ENOENT)) failure = {program, errno};
  }
  err << "wirdel: cannot open the window: " << failure->program.string() << ": "
      << std::strerror(failure->reason) << '\n';
  return EXIT_FAILURE;
}

}  // namespace wirdel::app
