// What the file tests make of the system that each system makes its own way: a sparse file, a
// lock held by another party, things that are not regular files, and the folder the test program
// lies in (where its data is copied, so no absolute path of the building machine is needed).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wirdel::support {

// Makes `file` (which exists) `size` bytes long with `bytes` at `offset` and holes elsewhere,
// where the file system keeps none of the bytes in between. False when the system refused.
bool WriteSparseFile(const std::filesystem::path& file, std::int64_t size, std::int64_t offset,
                     std::string_view bytes);

// An exclusive lock of a whole file, taken the way another program would take it: on POSIX
// systems by another process with flock, on Windows by another handle with LockFileEx.
class OthersLock {
 public:
  explicit OthersLock(const std::filesystem::path& file);
  ~OthersLock();
  OthersLock(const OthersLock&) = delete;
  OthersLock& operator=(const OthersLock&) = delete;
  bool Held() const;

 private:
  struct Holder;
  std::unique_ptr<Holder> holder_;
};

// Whether such a lock stops the reads of other handles: on Windows, whose locks are mandatory,
// except under Wine, where they do not.
bool LocksStopReads();

// A folder, a pipe and the null device, by the names a program would open them, for as long as
// this lives; opens of them that wait for the other end give up rather than hang the test.
class NonRegularFiles {
 public:
  explicit NonRegularFiles(const std::filesystem::path& folder);
  ~NonRegularFiles();
  NonRegularFiles(const NonRegularFiles&) = delete;
  NonRegularFiles& operator=(const NonRegularFiles&) = delete;
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  struct Pipe;
  std::unique_ptr<Pipe> pipe_;
  std::vector<std::string> paths_;
};

std::filesystem::path ProgramFolder();

}  // namespace wirdel::support
