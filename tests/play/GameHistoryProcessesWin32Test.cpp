// Two processes finishing games at once, as two windows can: their lines never interleave.
// Windows processes: two copies of history_appender.exe, started by CreateProcess, each saying
// it is ready on a semaphore and all let go together by one event, so their appends overlap.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "ConcurrentAppends.h"
#include "SystemFixtures.h"
#include "TempDir.h"

using namespace wirdel::support;

namespace {

// A kernel object's handle, closed with it.
class Handle {
 public:
  explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
  ~Handle() {
    if (handle_) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

std::wstring Quoted(const std::wstring& text) {
  return L'"' + text + L'"';
}

// One appender, started at once; none when it could not be started.
Handle StartAppender(int process, const std::filesystem::path& history, const std::wstring& ready,
                     const std::wstring& go) {
  const std::filesystem::path program = ProgramFolder() / "history_appender.exe";
  std::wstring line = Quoted(program.wstring()) + L' ' + std::to_wstring(process) + L' ' +
                      Quoted(history.wstring()) + L' ' + ready + L' ' + go;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    return Handle();
  }
  CloseHandle(started.hThread);
  return Handle(started.hProcess);
}

}  // namespace

TEST(GameHistory, TwoProcessesAppendingAtOnceGiveWholeLines) {
  TempDir dir;
  const std::filesystem::path history = dir.Path() / "games.jsonl";
  const std::wstring own = std::to_wstring(GetCurrentProcessId());
  const std::wstring readyName = L"wirdel-appenders-ready-" + own;
  const std::wstring goName = L"wirdel-appenders-go-" + own;
  const Handle ready(CreateSemaphoreW(nullptr, 0, AppendingProcesses, readyName.c_str()));
  const Handle go(CreateEventW(nullptr, TRUE, FALSE, goName.c_str()));
  ASSERT_TRUE(ready.Get() && go.Get());
  std::vector<Handle> appenders;
  for (int process = 1; process <= AppendingProcesses; ++process) {
    appenders.push_back(StartAppender(process, history, readyName, goName));
    ASSERT_TRUE(appenders.back().Get()) << "history_appender.exe did not start";
  }
  for (int process = 1; process <= AppendingProcesses; ++process) {
    ASSERT_EQ(WaitForSingleObject(ready.Get(), 60000), WAIT_OBJECT_0);
  }
  SetEvent(go.Get());
  for (const Handle& appender : appenders) {
    ASSERT_EQ(WaitForSingleObject(appender.Get(), 120000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(appender.Get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
  }
  const std::u8string utf8 = history.u8string();
  ExpectWholeLinesOfBoth(std::string(utf8.begin(), utf8.end()));
}
