// Page memory on POSIX systems: anonymous mappings, grown and shrunk with mremap. Each mapping
// asks for transparent huge pages, so filling it takes few page faults.
#include <sys/mman.h>

#include "PageMemory.h"

namespace wirdel::dict::page_memory {

namespace {

void* WithHugePages(void* mapped, std::size_t bytes) {
  if (mapped == MAP_FAILED) return nullptr;
  madvise(mapped, bytes, MADV_HUGEPAGE);  // a hint: without it only the faults cost more
  return mapped;
}

}  // namespace

void* Map(std::size_t bytes) {
  return WithHugePages(
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0), bytes);
}

void* Grow(void* data, std::size_t oldBytes, std::size_t newBytes) {
  return WithHugePages(mremap(data, oldBytes, newBytes, MREMAP_MAYMOVE), newBytes);
}

bool Shrink(void* data, std::size_t oldBytes, std::size_t newBytes) {
  return mremap(data, oldBytes, newBytes, 0) != MAP_FAILED;
}

void Unmap(void* data, std::size_t bytes) {
  munmap(data, bytes);
}

}  // namespace wirdel::dict::page_memory
