/*
 * Gives a test a folder of its own: the constructor makes it, Write fills it and the destructor
 * deletes it with its contents.
 */
#include "TempDir.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace wirdel::support {

// A random name, taken only when create_directory makes the folder itself: one that exists
// already may be another test's.
TempDir::TempDir() {
  std::mt19937_64 names(std::random_device{}());
  const std::filesystem::path parent = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = parent / ("wirdel-test-" + std::to_string(names()));
    // False means the name was taken, so another is tried; other errors throw at once.
    if (std::filesystem::create_directory(path_)) return;
  }
  throw std::runtime_error("no fresh temporary folder in " + parent.string());
}

TempDir::~TempDir() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  // Binary, so that Windows does not turn "\n" into "\r\n".
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& bytes) const {
  const auto file = path_ / name;
  WriteFile(file, bytes);
  return file;
}

std::string RepeatedLines(const std::string& line, int count) {
  std::string text;
  text.reserve(line.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

}  // namespace wirdel::support
