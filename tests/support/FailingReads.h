// Makes the reads of a file that a reader holds fail, as a failing disk would, without a seam in
// the reader: its handle, the one the system gives the next open, is swapped for a folder's, from
// which no read succeeds.
#pragma once

#include <cstdint>
#include <filesystem>

namespace wirdel::support {

// A descriptor or a Windows handle, as the system gives them.
using SystemHandle = std::intptr_t;

// The handle the next open gets.
SystemHandle NextFreeHandle();
// False when `handle` could not be swapped for one of `directory`.
bool MakeReadsFail(SystemHandle handle, const std::filesystem::path& directory);

}  // namespace wirdel::support
