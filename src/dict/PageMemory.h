// Memory taken from the system a page at a time, for arrays that grow large: one small interface
// with one implementation per system, chosen by the build. On Linux a mapping grows with mremap,
// which moves page mappings rather than bytes; on Windows, which has no such call, a region is
// reserved beyond what is committed, so most growth commits pages in place. Failure is reported
// as a null pointer or false, never thrown, so a caller can refuse what it cannot hold.
#pragma once

#include <cstddef>

namespace wirdel::dict::page_memory {

// Fresh zeroed memory of `bytes` bytes; null when the system has none.
void* Map(std::size_t bytes);
// The memory at `data`, `oldBytes` long, grown to `newBytes` with its contents, perhaps moved;
// null, with `data` left as it was, when the system has none.
void* Grow(void* data, std::size_t oldBytes, std::size_t newBytes);
// Gives back the memory past `newBytes` without moving the rest; false when it stays taken.
bool Shrink(void* data, std::size_t oldBytes, std::size_t newBytes);
void Unmap(void* data, std::size_t bytes);

}  // namespace wirdel::dict::page_memory
