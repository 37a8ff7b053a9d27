// The other process of the Windows test of two processes appending at once:
//   history_appender PROCESS HISTORY READY GO
// says it is ready on the semaphore READY, waits for the event GO, then appends the games of
// PROCESS (1 or 2) to the history file HISTORY. Exit code 0 when every game was written.
#include <windows.h>

#include <string>

#include "ConcurrentAppends.h"

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) return 2;
  HANDLE ready = OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE, argv[3]);
  HANDLE go = OpenEventW(SYNCHRONIZE, FALSE, argv[4]);
  if (!ready || !go) return 3;
  ReleaseSemaphore(ready, 1, nullptr);
  if (WaitForSingleObject(go, 60000) != WAIT_OBJECT_0) return 4;
  return wirdel::support::AppendGamesOf(_wtoi(argv[1]), Utf8(argv[2])) ? 0 : 1;
}
