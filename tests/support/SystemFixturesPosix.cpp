// The file tests' fixtures on POSIX systems: ftruncate makes holes, a child process holds the
// lock, a FIFO is the pipe (and an alarm ends a test that an open of it would block), and
// /proc/self/exe names the program.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "SystemFixtures.h"

namespace wirdel::support {

bool WriteSparseFile(const std::filesystem::path& file, std::int64_t size, std::int64_t offset,
                     std::string_view bytes) {
  const int handle = open(file.c_str(), O_WRONLY);
  if (handle == -1) return false;
  const bool written =
      ftruncate(handle, size) == 0 &&
      pwrite(handle, bytes.data(), bytes.size(), offset) == static_cast<ssize_t>(bytes.size());
  close(handle);
  return written;
}

// The child tells through `locked` whether it holds the lock and keeps it until `done` closes.
struct OthersLock::Holder {
  std::array<int, 2> locked{-1, -1}, done{-1, -1};
  pid_t child = -1;
  bool held = false;
};

OthersLock::OthersLock(const std::filesystem::path& file) : holder_(std::make_unique<Holder>()) {
  if (pipe(holder_->locked.data()) != 0 || pipe(holder_->done.data()) != 0) return;
  holder_->child = fork();
  if (holder_->child == 0) {
    const int handle = open(file.c_str(), O_RDONLY);
    const char taken = handle != -1 && flock(handle, LOCK_EX) == 0 ? 'y' : 'n';
    char ignored;
    if (write(holder_->locked[1], &taken, 1) == 1) (void)!read(holder_->done[0], &ignored, 1);
    _exit(0);
  }
  char taken = 'n';
  holder_->held = holder_->child != -1 && read(holder_->locked[0], &taken, 1) == 1 && taken == 'y';
}

OthersLock::~OthersLock() {
  if (holder_->child > 0) {
    (void)!write(holder_->done[1], "x", 1);
    int status = 0;
    waitpid(holder_->child, &status, 0);
  }
  for (const int end : {holder_->locked[0], holder_->locked[1], holder_->done[0], holder_->done[1]})
    if (end != -1) close(end);
}

bool OthersLock::Held() const {
  return holder_->held;
}

bool LocksStopReads() {
  return false;
}

// The FIFO lives in the folder and goes with it.
struct NonRegularFiles::Pipe {};

NonRegularFiles::NonRegularFiles(const std::filesystem::path& folder) {
  const std::string fifo = (folder / "fifo").string();
  if (mkfifo(fifo.c_str(), 0600) == 0) paths_ = {folder.string(), fifo, "/dev/null"};
  alarm(10);
}

NonRegularFiles::~NonRegularFiles() {
  alarm(0);
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace wirdel::support
