// Page memory on Windows: a region is reserved and committed as it grows. A region that is full
// moves to a new one reserved with as much room again ahead, so moves, and the two copies they
// hold for a moment, come at every other doubling. The reservation is only address space, but a
// 32-bit process has 2 GiB of it: when the room ahead cannot be had, the exact size is tried.
#include <windows.h>

#include <cstring>

#include "PageMemory.h"

namespace wirdel::dict::page_memory {

namespace {

void* Committed(void* data, std::size_t bytes) {
  return VirtualAlloc(data, bytes, MEM_COMMIT, PAGE_READWRITE);
}

// A region of at least `bytes`, twice that when the address space allows, its first `bytes`
// committed.
void* Reserve(std::size_t bytes) {
  const std::size_t roomy = bytes <= SIZE_MAX / 2 ? bytes * 2 : bytes;
  void* region = VirtualAlloc(nullptr, roomy, MEM_RESERVE, PAGE_NOACCESS);
  if (region == nullptr) region = VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_NOACCESS);
  if (region == nullptr) return nullptr;
  if (Committed(region, bytes) == nullptr) {
    VirtualFree(region, 0, MEM_RELEASE);
    return nullptr;
  }
  return region;
}

// The bytes of the region that `data` starts, reserved or committed.
std::size_t RegionBytes(void* data) {
  std::size_t bytes = 0;
  MEMORY_BASIC_INFORMATION part{};
  while (VirtualQuery(static_cast<char*>(data) + bytes, &part, sizeof part) == sizeof part &&
         part.AllocationBase == data && part.State != MEM_FREE)
    bytes += part.RegionSize;
  return bytes;
}

}  // namespace

void* Map(std::size_t bytes) {
  return Reserve(bytes);
}

void* Grow(void* data, std::size_t oldBytes, std::size_t newBytes) {
  if (newBytes <= RegionBytes(data)) return Committed(data, newBytes) == nullptr ? nullptr : data;
  void* moved = Reserve(newBytes);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, data, oldBytes);
  Unmap(data, oldBytes);
  return moved;
}

bool Shrink(void* data, std::size_t oldBytes, std::size_t newBytes) {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  const std::size_t page = system.dwPageSize;
  const std::size_t kept = (newBytes + page - 1) / page * page;
  if (kept >= oldBytes) return true;
  return VirtualFree(static_cast<char*>(data) + kept, oldBytes - kept, MEM_DECOMMIT) != 0;
}

void Unmap(void* data, std::size_t) {
  VirtualFree(data, 0, MEM_RELEASE);
}

}  // namespace wirdel::dict::page_memory
