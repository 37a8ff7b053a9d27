// The Windows window tests' main: the common controls the program's own start-up registers, a
// registry and a current folder (holding the application data) of the tests' own, so no test sees
// the machine's settings or lists, then every test.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "MonitorDpi.h"

namespace {

// HKEY_CURRENT_USER becomes an empty key of its own for this process.
void UseOwnRegistry() {
  const wchar_t* own = L"Software\\Wirdel PL window tests";
  RegDeleteTreeW(HKEY_CURRENT_USER, own);
  HKEY key;
  RegCreateKeyExW(HKEY_CURRENT_USER, own, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegOverridePredefKey(HKEY_CURRENT_USER, key);
  RegCloseKey(key);
}

void UseOwnFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder =
      std::wstring(temp) + L"wirdel-window-tests-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  SetCurrentDirectoryW(folder.c_str());
  // The record of games goes there too.
  SetEnvironmentVariableW(L"APPDATA", (folder + L"\\appdata").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  UseOwnRegistry();
  UseOwnFolder();
  wirdel::win32::BecomeDpiAware();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
