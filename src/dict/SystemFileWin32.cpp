// Files on Windows, through the wide API alone, so nothing depends on the ANSI code page: names
// converted from UTF-8 to UTF-16, reads at an offset in an OVERLAPPED, binary as every handle is.
// Windows locks are mandatory, so the write lock sits on a byte far past any end of file, where
// no read goes, and readers are never stopped by it.
#include <windows.h>

#include <optional>
#include <string>

#include "SystemFile.h"

namespace wirdel::dict::system_file {

namespace {

// The byte the write lock holds: the top of the 63-bit offsets, past the end of any file.
constexpr DWORD LockOffsetHigh = 0x7fffffff;
constexpr DWORD LockOffsetLow = 0xffffffff;
// The byte below it, which appenders take in turn.
constexpr DWORD AppendLockOffsetLow = 0xfffffffe;

// None when `name` is not valid UTF-8 or holds a NUL, neither of which names a file.
std::optional<std::wstring> WideName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  const int size = static_cast<int>(name.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name.data(), size, wide.data(), length);
  return wide;
}

DWORD DesiredAccess(Access access) {
  switch (access) {
    case Access::Read:
      return GENERIC_READ;
    case Access::Write:
      return GENERIC_WRITE;
    case Access::ReadWrite:
      break;
  }
  return GENERIC_READ | GENERIC_WRITE;
}

// Appending without FILE_WRITE_DATA: the system puts every write at the end of the file as it
// then is, in one piece, as O_APPEND does.
constexpr DWORD AppendAccess =
    FILE_READ_DATA | FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | SYNCHRONIZE;

HANDLE Native(Handle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

bool LockForWriting(HANDLE file) {
  OVERLAPPED at{};
  at.Offset = LockOffsetLow;
  at.OffsetHigh = LockOffsetHigh;
  return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; devices and pipes open, and are
// told apart from disk files by their type. Every open shares reading, writing and deleting, so
// a list held open here never stands in another program's way.
// Write opens lock; reading and appending do not.
Handle OpenRegularFile(const std::string& name, DWORD desiredAccess, DWORD disposition,
                       bool locked) {
  const std::optional<std::wstring> wide = WideName(name);
  if (!wide) return NoHandle;
  const HANDLE file = CreateFileW(wide->c_str(), desiredAccess,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return NoHandle;
  if (GetFileType(file) != FILE_TYPE_DISK || (locked && !LockForWriting(file))) {
    CloseHandle(file);
    return NoHandle;
  }
  return reinterpret_cast<Handle>(file);
}

}  // namespace

Handle Open(const std::string& name, Access access) {
  return OpenRegularFile(name, DesiredAccess(access), OPEN_EXISTING, access != Access::Read);
}

Handle Create(const std::string& name) {
  const Handle handle = OpenRegularFile(name, DesiredAccess(Access::ReadWrite), OPEN_ALWAYS, true);
  if (handle != NoHandle && !SetEndOfFile(Native(handle))) {
    Close(handle);
    return NoHandle;
  }
  return handle;
}

Handle OpenForAppending(const std::string& name) {
  return OpenRegularFile(name, AppendAccess, OPEN_ALWAYS, false);
}

// Appenders take turns on a byte of their own, beside the write lock's: where the system does not
// make each append whole by itself (Wine finds the end of the file before it writes, so two
// processes' records can land at the same place), waiting for the other keeps both.
bool Append(Handle handle, const void* bytes, std::size_t count) {
  if (count > MAXDWORD) return false;
  OVERLAPPED turn{};
  turn.Offset = AppendLockOffsetLow;
  turn.OffsetHigh = LockOffsetHigh;
  if (!LockFileEx(Native(handle), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn)) return false;
  DWORD written = 0;
  const bool appended =
      WriteFile(Native(handle), bytes, static_cast<DWORD>(count), &written, nullptr) &&
      written == count && FlushFileBuffers(Native(handle));
  UnlockFileEx(Native(handle), 0, 1, 0, &turn);
  return appended;
}

std::int64_t Size(Handle handle) {
  LARGE_INTEGER size{};
  return GetFileSizeEx(Native(handle), &size) ? size.QuadPart : -1;
}

std::int64_t ReadAt(Handle handle, void* dest, std::size_t count, std::int64_t offset) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  DWORD got = 0;
  const DWORD wanted = count < MAXDWORD ? static_cast<DWORD>(count) : MAXDWORD;
  if (ReadFile(Native(handle), dest, wanted, &got, &at)) return got;
  return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

void Close(Handle handle) {
  CloseHandle(Native(handle));
}

}  // namespace wirdel::dict::system_file
