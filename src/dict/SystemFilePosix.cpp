// Files on POSIX systems: descriptors, flock for the write lock, pread for reads at an offset.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "SystemFile.h"

namespace wirdel::dict::system_file {

namespace {

int FlagsFor(Access access) {
  switch (access) {
    case Access::Read:
      return O_RDONLY;
    case Access::Write:
      return O_WRONLY;
    case Access::ReadWrite:
      break;
  }
  return O_RDWR;
}

bool IsRegularFile(const struct stat& info) {
  return S_ISREG(info.st_mode);
}

// Appending takes no lock: appends of whole lines from several processes must all get in.
bool LockForWriting(int handle, int flags) {
  return (flags & O_ACCMODE) == O_RDONLY || (flags & O_APPEND) != 0 ||
         flock(handle, LOCK_EX | LOCK_NB) == 0;
}

// The look before opening spares devices the side effects of an open; O_NONBLOCK keeps a FIFO
// that appears in between from blocking the open.
Handle OpenRegularFile(const std::string& name, int flags) {
  struct stat info {};
  if (stat(name.c_str(), &info) == 0 && !IsRegularFile(info)) return NoHandle;
  const int handle = open(name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (handle == -1) return NoHandle;
  if (fstat(handle, &info) != 0 || !IsRegularFile(info) || !LockForWriting(handle, flags) ||
      fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(handle);
    return NoHandle;
  }
  return handle;
}

int Descriptor(Handle handle) {
  return static_cast<int>(handle);
}

}  // namespace

Handle Open(const std::string& name, Access access) {
  return OpenRegularFile(name, FlagsFor(access));
}

Handle Create(const std::string& name) {
  const Handle handle = OpenRegularFile(name, O_RDWR | O_CREAT);
  if (handle != NoHandle && ftruncate(Descriptor(handle), 0) != 0) {
    Close(handle);
    return NoHandle;
  }
  return handle;
}

Handle OpenForAppending(const std::string& name) {
  return OpenRegularFile(name, O_RDWR | O_APPEND | O_CREAT);
}

bool Append(Handle handle, const void* bytes, std::size_t count) {
  ssize_t written = 0;
  do {
    written = write(Descriptor(handle), bytes, count);
  } while (written < 0 && errno == EINTR);
  return written == static_cast<ssize_t>(count) && fsync(Descriptor(handle)) == 0;
}

std::int64_t Size(Handle handle) {
  return lseek(Descriptor(handle), 0, SEEK_END);
}

std::int64_t ReadAt(Handle handle, void* dest, std::size_t count, std::int64_t offset) {
  for (;;) {
    const ssize_t got = pread(Descriptor(handle), dest, count, offset);
    if (got >= 0 || errno != EINTR) return got;
  }
}

void Close(Handle handle) {
  close(Descriptor(handle));
}

}  // namespace wirdel::dict::system_file
