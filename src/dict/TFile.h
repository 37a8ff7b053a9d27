// The program's own small file class: opens a regular file by name for this object alone, reads
// it through one 1024-byte block cache and splits it into text lines by its own line-end rules
// (CR, LF and NUL, each at most once in a line end). Sizes and offsets are 64-bit.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LineEnd.h"
#include "SystemFile.h"

namespace wirdel::dict {

class TFile {
 public:
  TFile() = default;
  ~TFile();
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // `mode` is "r", "w", "rw" or "a" (read-write, positioned at the end), exactly. With `create`,
  // a file that cannot be opened is created (or emptied) and opened for reading and writing.
  // Only regular files open. Reading takes no lock, so nobody who has a list open or locked can
  // keep a player from opening it (on Windows, whose locks are mandatory, the locked bytes then
  // fail to read: a failed read); a write open locks the file against every other write open.
  // The game itself only reads: the write modes stay because the original game's class has them.
  bool Open(const std::string& name, std::string_view mode, bool create);
  // Opens for reading and appending, creating a missing file (never emptying one). It takes no
  // lock, so several processes may append at once: each Append lands whole at the end as it
  // then is. The record of games is written so; the game's word lists never are.
  bool OpenForAppending(const std::string& name);
  // Writes `bytes` at the end of a file opened for appending, in one system write, and flushes
  // them to the disk. False when any of it failed (a full disk, a read-only file).
  bool Append(std::string_view bytes);
  bool Close();
  std::int64_t GetSize() const { return size_; }

  // A start of -1 reads on where the previous ReadChar or ReadLine left off. An offset of -1
  // reads at a count that every read, of any kind, advances by the bytes it copied.
  std::int64_t ReadAt(void* dest, std::int64_t count, std::int64_t offset = -1);
  unsigned char ReadChar(std::int64_t start = -1);
  // Stores at most `max` text bytes of one line in `buffer` (which holds `max` + 1 bytes), then a
  // NUL if the line has a line end; returns the bytes the line consumed, 0 at the end of the file.
  std::int64_t ReadLine(char* buffer, std::size_t max, std::int64_t start = -1);

  // A line as ReadLine(buffer, max) with start -1 reads it: `text` is the stored part of its
  // text and `consumed` the bytes it consumed. The text is read in place in the cache when the
  // cache holds the whole line, else stored in `buffer` (`max` + 1 bytes); either way it lasts
  // until the next read. Spares a loader that only looks at each line a copy and a search for
  // the NUL.
  struct Line {
    std::string_view text;
    std::int64_t consumed = 0;
  };
  Line ReadLineView(char* buffer, std::size_t max);

  // Passes over the lines ahead as ReadLineView(buffer, max) would read them one by one, while
  // `pass` says so of a line's text and fewer than `most` have been passed; only lines that are
  // whole in the bytes already read from the system. Spares a loader that lets most lines go the
  // way through ReadLineView for each. How many lines were passed, and the bytes they consumed.
  // `pass` is called as pass(text, continuing): with MarksContinuing, `continuing` often has the
  // text's bytes that continue a UTF-8 sequence, a bit each, else it is UnknownContinuingBits.
  struct Passed {
    std::int64_t lines = 0;
    std::int64_t consumed = 0;
  };
  template <bool MarksContinuing, class Pass>
  Passed PassLines(std::size_t max, std::int64_t most, Pass pass);

  // Whether the last ReadChar or ReadLine found no byte where it looked.
  bool AtEnd() const { return atEnd_; }
  // Whether the system failed a read since Open: the data stopped early, not at the end.
  bool ReadFailed() const { return readFailed_; }

 private:
  static constexpr std::int64_t BlockSize = 1024;
  // The block cache is a window on a larger buffer fetched in one system read. A read per
  // 1024 bytes would cost more than splitting the lines; fetching 64 blocks at once returns the
  // same bytes as fetching each block when it is needed, unless another program changes the file
  // during the read, and then neither way reads one consistent version of it.
  static constexpr std::int64_t FetchSize = 64 * BlockSize;

  unsigned char ReadCharFromFile();
  // The line that `extent` finds at the front of `bytes`, with at most `max` bytes of its text.
  static Line LineOf(std::span<const unsigned char> bytes, LineExtent extent, std::size_t max);
  // Moves on past `lines` lines of `consumed` bytes read from the fetched bytes, as reading them
  // one by one would.
  void PassFetchedLines(std::int64_t lines, std::int64_t consumed);
  Line SplitLine(char* buffer, std::size_t max);
  // The cached bytes from `offset` up to the end of its block (or of the file), fetching the
  // block when the cache does not hold `offset`; empty when there is no byte to read there.
  std::span<const unsigned char> CachedBytesAt(std::int64_t offset);
  // The fetched bytes from `offset` on; empty when the fetch does not hold `offset`.
  std::span<const unsigned char> FetchedBytesAt(std::int64_t offset) const;
  bool BlockHolds(std::int64_t offset, std::int64_t count) const;
  void LoadBlock(std::int64_t offset);
  bool FetchHolds(std::int64_t offset) const;
  bool Fetch(std::int64_t offset);
  void ForgetCache();

  std::int64_t size_ = 0;
  system_file::Handle handle_ = system_file::NoHandle;
  std::int64_t position_ = 0;
  const unsigned char* block_ = nullptr;
  std::int64_t blockStart_ = -1;
  std::int64_t blockFill_ = 0;
  std::int64_t readPos_ = 0;
  bool atEnd_ = false;
  bool readFailed_ = false;
  std::vector<unsigned char> fetched_;
  std::int64_t fetchedStart_ = -1;
  std::int64_t fetchedFill_ = 0;
};

inline unsigned char TFile::ReadChar(std::int64_t start) {
  if (start != -1) position_ = start;
  // Closed, past the end and uncached all take the long way: size_ or blockFill_ is then 0.
  if (static_cast<std::uint64_t>(position_) < static_cast<std::uint64_t>(size_) &&
      static_cast<std::uint64_t>(position_ - blockStart_) <
          static_cast<std::uint64_t>(blockFill_)) {
    atEnd_ = false;
    ++readPos_;
    return block_[position_++ - blockStart_];
  }
  return ReadCharFromFile();
}

inline std::span<const unsigned char> TFile::FetchedBytesAt(std::int64_t offset) const {
  // One comparison: nothing is fetched when fetchedStart_ is -1, as fetchedFill_ is then 0.
  if (static_cast<std::uint64_t>(offset - fetchedStart_) >=
      static_cast<std::uint64_t>(fetchedFill_))
    return {};
  const auto skipped = static_cast<std::size_t>(offset - fetchedStart_);
  return std::span(fetched_.data(), static_cast<std::size_t>(fetchedFill_)).subspan(skipped);
}

inline TFile::Line TFile::LineOf(std::span<const unsigned char> bytes, LineExtent extent,
                                 std::size_t max) {
  return {{reinterpret_cast<const char*>(bytes.data()), std::min(extent.text, max)},
          static_cast<std::int64_t>(extent.consumed)};
}

template <bool MarksContinuing, class Pass>
TFile::Passed TFile::PassLines(std::size_t max, std::int64_t most, Pass pass) {
  const std::span<const unsigned char> bytes = FetchedBytesAt(position_);
  Passed passed;
  std::size_t at = 0;
  // Whether to pass the line at `at`, which ends as `line` says, its text's continuing bytes as
  // `continuing` says.
  const auto passes = [&](std::optional<LineExtent> line, std::uint64_t continuing) {
    if (passed.lines == most || !line) return false;
    const std::string_view text = LineOf(bytes.subspan(at), *line, max).text;
    // The marks tell of the whole text, unless `max` cut it.
    if (!pass(text, line->text <= max ? continuing : UnknownContinuingBits)) return false;
    ++passed.lines;
    at += line->consumed;
    return true;
  };
  // The first line alone is searched by itself: where most lines are kept, it is the only one.
  if (passes(WholeLineIn(bytes), UnknownContinuingBits)) {
    LineEndFinder<MarksContinuing> ends(bytes, at);
    for (;;) {
      const auto end = ends.OfTextAt(at);
      if (!passes(WholeLineWithText(bytes.subspan(at), end.at - at), end.continuing)) break;
    }
  }
  passed.consumed = static_cast<std::int64_t>(at);
  PassFetchedLines(passed.lines, passed.consumed);
  return passed;
}

}  // namespace wirdel::dict
