/*
 * Keeps finished games in a text file, one record a line. Appending first looks at the file's last
 * byte, then hands the record and its line ends to a single write. Reading takes the whole file
 * into memory, cuts it at line ends and sorts the lines into games and a count of unreadable ones,
 * passing over blank lines.
 */
#include "GameHistory.h"

#include <filesystem>
#include <system_error>

#include "GameRecordJson.h"
#include "TFile.h"

namespace wirdel::play {

namespace {

// The char8_t string makes the path read as UTF-8; a plain char string would be taken in the
// platform's own narrow encoding.
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// An empty file counts as ended, so its first record gets no blank line before it. A failed read
// gives false, which costs at most one blank line.
bool EndsInLineEnd(dict::TFile& file) {
  if (file.GetSize() == 0) return true;
  unsigned char last = 0;
  return file.ReadAt(&last, 1, file.GetSize() - 1) == 1 && last == '\n';
}

// Cut to the number of bytes really read, so a short read leaves no zero bytes at the end.
std::string WholeFile(dict::TFile& file) {
  std::string bytes(static_cast<std::size_t>(file.GetSize()), '\0');
  bytes.resize(static_cast<std::size_t>(file.ReadAt(bytes.data(), file.GetSize(), 0)));
  return bytes;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

bool AppendGameRecord(const std::string& path, const GameRecord& record) {
  std::error_code ignored;
  // An error here is passed over because opening the file below decides whether the append can go
  // on.
  std::filesystem::create_directories(PathOf(path).parent_path(), ignored);
  dict::TFile file;
  if (!file.OpenForAppending(path)) return false;
  // Another process may append between this look and the write; its line ends in a line end,
  // so at worst the record follows an empty line, which reading passes over.
  std::string line = EndsInLineEnd(file) ? "" : "\n";
  line += GameRecordLine(record);
  line += '\n';
  return file.Append(line);
}

GameHistory ReadGameHistory(const std::string& path) {
  GameHistory history;
  dict::TFile file;
  if (!file.Open(path, "r", false)) return history;
  const std::string bytes = WholeFile(file);
  for (std::size_t start = 0; start < bytes.size();) {
    // A last line without a line end gives npos, which the minimum turns into the file's size;
    // start then passes the size and the loop ends.
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    const std::string_view line = std::string_view(bytes).substr(start, end - start);
    start = end + 1;
    if (IsBlank(line)) continue;
    if (const auto record = ReadGameRecordLine(line)) {
      history.games.push_back(*record);
    } else {
      ++history.unreadableLines;
    }
  }
  return history;
}

}  // namespace wirdel::play
