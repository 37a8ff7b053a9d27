// Failing reads on Windows, which has no dup2: a handle just closed is the one the next open
// gets, so closing the reader's handle and opening the folder at once puts the folder in its
// place. The swap is checked, never assumed.
#include <windows.h>

#include "FailingReads.h"

namespace wirdel::support {

namespace {

HANDLE OpenFolder(const std::filesystem::path& directory) {
  return CreateFileW(directory.c_str(), GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

SystemHandle NextFreeHandle() {
  const HANDLE probe = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  CloseHandle(probe);
  return reinterpret_cast<SystemHandle>(probe);
}

bool MakeReadsFail(SystemHandle handle, const std::filesystem::path& directory) {
  const auto reader = reinterpret_cast<HANDLE>(handle);
  if (GetFileType(reader) != FILE_TYPE_DISK || !CloseHandle(reader)) return false;
  const HANDLE folder = OpenFolder(directory);
  if (folder == reader) return true;
  if (folder != INVALID_HANDLE_VALUE) CloseHandle(folder);
  return false;
}

}  // namespace wirdel::support
