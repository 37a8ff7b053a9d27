// The system's side of TFile: a regular file opened by name, read at an offset, closed. One small
// interface with one implementation per system, chosen by the build, so the reader above it does
// not know which system it runs on. Names are UTF-8 inside the program (on POSIX systems, any
// bytes, passed on as they are); where the system wants UTF-16 names, the implementation converts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wirdel::dict::system_file {

// A file descriptor or a Windows handle, whichever the system gives.
using Handle = std::intptr_t;
inline constexpr Handle NoHandle = -1;

enum class Access { Read, Write, ReadWrite };

// Opens `name` only when it is a regular file: folders, devices and pipes are refused, without
// the side effects an open has on some of them. Reading takes no lock, so nobody who has the file
// open or locked keeps it from being opened (where locks are mandatory, locked bytes still fail
// to read); a write open locks the file against every other write open. NoHandle when it cannot
// be opened.
Handle Open(const std::string& name, Access access);
// Opens `name` for reading and writing as Open does, creating it when it is missing, and empties
// it once the lock is ours, so a file held elsewhere keeps its contents.
Handle Create(const std::string& name);
// Opens `name` for reading and appending, creating it when it is missing and never emptying
// it, with no lock: several processes may append at once. Only regular files, as Open.
Handle OpenForAppending(const std::string& name);
// Writes `count` bytes at the end of a file opened for appending, in one system write that no
// other process's append can split, and flushes them to the disk. False when any of it failed;
// the rest of a short write is not sent after it, where another process's line may be.
bool Append(Handle handle, const void* bytes, std::size_t count);
// The file's size in bytes; -1 when the system cannot tell.
std::int64_t Size(Handle handle);
// Reads up to `count` bytes at `offset`: how many it read, 0 at the end, -1 when the read failed.
std::int64_t ReadAt(Handle handle, void* dest, std::size_t count, std::int64_t offset);
void Close(Handle handle);

}  // namespace wirdel::dict::system_file
