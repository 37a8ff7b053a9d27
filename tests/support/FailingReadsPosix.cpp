// Failing reads on POSIX systems: the lowest free descriptor is the next, and dup2 swaps one.
#include <fcntl.h>
#include <unistd.h>

#include "FailingReads.h"

namespace wirdel::support {

SystemHandle NextFreeHandle() {
  const int probe = open("/dev/null", O_RDONLY);
  close(probe);
  return probe;
}

bool MakeReadsFail(SystemHandle handle, const std::filesystem::path& directory) {
  const int descriptor = static_cast<int>(handle);
  const int replacement = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  const bool swapped = dup2(replacement, descriptor) == descriptor;
  close(replacement);
  return swapped;
}

}  // namespace wirdel::support
