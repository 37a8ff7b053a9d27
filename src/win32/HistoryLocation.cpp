/*
 * Builds the path of the games file from the APPDATA variable, or from the shell's folder when the
 * variable is missing or empty.
 */
#include "HistoryLocation.h"

#include <windows.h>

#include <shlobj.h>

#include "WideText.h"

namespace wirdel::win32 {

namespace {

std::wstring ApplicationData() {
  if (const DWORD size = GetEnvironmentVariableW(L"APPDATA", nullptr, 0)) {
    std::wstring folder(size, L'\0');
    // The size from the first call counts the terminating null; this call's result does not, so
    // the resize drops it.
    folder.resize(GetEnvironmentVariableW(L"APPDATA", folder.data(), size));
    if (!folder.empty()) return folder;
  }
  // The variable is only the system's copy of this.
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

}  // namespace

std::string HistoryFilePath() {
  return WideToUtf8(ApplicationData() + L"\\Wirdel PL\\games.jsonl");
}

}  // namespace wirdel::win32
