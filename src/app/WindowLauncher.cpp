#include "WindowLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace wirdel::app {

namespace {

constexpr char OwnProgramLink[] = "/proc/self/exe";

int CannotOpen(std::ostream& err, const std::string& what, const std::string& why) {
  err << "wirdel: cannot open the window: " << what << ": " << why << '\n';
  return EXIT_FAILURE;
}

// The one place this launcher's build put the window program, for "wirdel" in `programFolder`.
std::filesystem::path WindowProgram(const std::filesystem::path& programFolder) {
  return (programFolder / WIRDEL_WINDOW_FROM_PROGRAM_FOLDER / WindowProgramName).lexically_normal();
}

}  // namespace

int OpenWindow(char** argv, std::ostream& err) {
  if (const char* launched = std::getenv(LaunchedWindowVariable)) {
    return CannotOpen(err, launched, "it is not the window program but wirdel again");
  }
  // Without its own folder the launcher would look in the current one, which anybody may fill.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink(OwnProgramLink, error);
  if (error) return CannotOpen(err, OwnProgramLink, error.message());
  if (!self.is_absolute()) return CannotOpen(err, OwnProgramLink, "not an absolute path");

  const std::filesystem::path program = WindowProgram(self.parent_path());
  setenv(LaunchedWindowVariable, program.c_str(), 1);
  execv(program.c_str(), argv);
  const int reason = errno;
  return CannotOpen(err, program.string(), std::strerror(reason));
}

}  // namespace wirdel::app
