// Not a test of its own: the installer's test runs it beside the installed game. It waits for
// the game's window (the one top-level window titled "Wirdel PL", with the status panel's control
// ID), reads the status panel, asks the window to close, and says whether all of that happened.
#include <windows.h>

#include <cstdio>

#include "ControlIds.h"

int wmain() {
  HWND game = nullptr;
  for (int wait = 0; wait < 300 && game == nullptr; ++wait) {
    game = FindWindowW(nullptr, L"Wirdel PL");
    if (game == nullptr) Sleep(100);
  }
  if (game == nullptr) {
    std::fputs("no window titled Wirdel PL\n", stderr);
    return 1;
  }
  // The title comes with the window, its controls and their texts a moment later.
  wchar_t status[256] = {};
  for (int wait = 0; wait < 300; ++wait) {
    if (GetDlgItemTextW(game, wirdel::win32::PanelStatusId, status, 256) != 0) break;
    Sleep(100);
  }
  if (status[0] == L'\0') {
    std::fputs("the window has no status panel\n", stderr);
    return 1;
  }
  DWORD process = 0;
  GetWindowThreadProcessId(game, &process);
  HANDLE running = OpenProcess(SYNCHRONIZE, FALSE, process);
  PostMessageW(game, WM_CLOSE, 0, 0);
  const bool ended = running && WaitForSingleObject(running, 20000) == WAIT_OBJECT_0;
  if (!ended) std::fputs("the game did not end when its window was closed\n", stderr);
  return ended ? 0 : 1;
}
