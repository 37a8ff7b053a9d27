// The file tests' fixtures on Windows: FSCTL_SET_SPARSE makes holes, a second handle holds the
// lock, a named pipe is the pipe (an open of one never waits: with no free instance it fails), NUL
// is the null device, and GetModuleFileNameW names the program.
#include <windows.h>
#include <winioctl.h>

#include <random>

#include "SystemFixtures.h"

namespace wirdel::support {

namespace {

// Sharing every access keeps an open handle from shutting others out, so in OthersLock it is the
// lock alone that can stand in their way.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE OpenExisting(const std::filesystem::path& file, DWORD access) {
  return CreateFileW(file.c_str(), access, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
}

bool MoveTo(HANDLE file, std::int64_t offset) {
  LARGE_INTEGER at{};
  at.QuadPart = offset;
  return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

// Has to come before the file grows: extended without the sparse mark, the gap would take up disk
// space.
bool MakeSparse(HANDLE file) {
  DWORD ignored = 0;
  return DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &ignored, nullptr) != 0;
}

// A write that succeeds but stores fewer bytes than asked counts as a failure.
bool WriteAll(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

bool WriteSparseFile(const std::filesystem::path& file, std::int64_t size, std::int64_t offset,
                     std::string_view bytes) {
  const HANDLE handle = OpenExisting(file, GENERIC_READ | GENERIC_WRITE);
  if (handle == INVALID_HANDLE_VALUE) return false;
  // SetEndOfFile puts the end where the pointer stands, hence the move to `size` first and back to
  // `offset` for the bytes. The first step refused skips the rest, and the handle is closed either
  // way.
  const bool written = MakeSparse(handle) && MoveTo(handle, size) && SetEndOfFile(handle) &&
                       MoveTo(handle, offset) && WriteAll(handle, bytes);
  CloseHandle(handle);
  return written;
}

struct OthersLock::Holder {
  HANDLE file = INVALID_HANDLE_VALUE;
  bool held = false;
};

OthersLock::OthersLock(const std::filesystem::path& file) : holder_(std::make_unique<Holder>()) {
  holder_->file = OpenExisting(file, GENERIC_READ);
  // Zeroed, it starts the lock at byte 0; the two MAXDWORD halves of the length carry it past any
  // real end of file. If someone else has the lock, the call fails at once and Held() is false.
  OVERLAPPED whole{};
  holder_->held = holder_->file != INVALID_HANDLE_VALUE &&
                  LockFileEx(holder_->file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                             MAXDWORD, MAXDWORD, &whole);
}

OthersLock::~OthersLock() {
  if (holder_->file != INVALID_HANDLE_VALUE) CloseHandle(holder_->file);
}

bool OthersLock::Held() const {
  return holder_->held;
}

bool LocksStopReads() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  // Wine's ntdll exports this function and Windows' own does not.
  return ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr;
}

// The server's end of the pipe: the pipe is there while it is open.
struct NonRegularFiles::Pipe {
  HANDLE server = INVALID_HANDLE_VALUE;
  ~Pipe() {
    if (server != INVALID_HANDLE_VALUE) CloseHandle(server);
  }
};

NonRegularFiles::NonRegularFiles(const std::filesystem::path& folder)
    : pipe_(std::make_unique<Pipe>()) {
  // The random number keeps test programs running side by side from meeting on one pipe name.
  const std::wstring name = L"\\\\.\\pipe\\wirdel-test-" + std::to_wstring(std::random_device{}());
  pipe_->server =
      CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
  // Without the pipe the list stays empty, so Paths() never offers a partial set.
  if (pipe_->server != INVALID_HANDLE_VALUE)
    paths_ = {folder.string(), std::filesystem::path(name).string(), "NUL"};
}

NonRegularFiles::~NonRegularFiles() = default;

std::filesystem::path ProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // A name that does not fit returns the full buffer size, so only a smaller length is a whole
    // name; otherwise the buffer doubles, 260 to 520 and on.
    if (length < name.size()) return std::filesystem::path(name.substr(0, length)).parent_path();
    name.resize(name.size() * 2);
  }
}

}  // namespace wirdel::support
