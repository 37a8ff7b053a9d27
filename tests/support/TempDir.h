// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace wirdel::support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes the bytes to a file in the folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;
  static void WriteFile(const std::filesystem::path& file, const std::string& bytes);

 private:
  std::filesystem::path path_;
};

// `line` written `count` times: a file of many lines for a test.
std::string RepeatedLines(const std::string& line, int count);

}  // namespace wirdel::support
