// Makes the reads of a file that a reader holds fail, as a failing disk would, without a seam in
// the reader: its descriptor, the lowest free one when it opened, is swapped for a directory's.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace wirdel::support {

// The descriptor the next open gets.
inline int NextFreeDescriptor() {
  const int probe = open("/dev/null", O_RDONLY);
  close(probe);
  return probe;
}

inline bool MakeReadsFail(int handle, const std::filesystem::path& directory) {
  const int replacement = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  const bool swapped = dup2(replacement, handle) == handle;
  close(replacement);
  return swapped;
}

}  // namespace wirdel::support
