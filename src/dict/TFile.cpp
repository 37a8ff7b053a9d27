#include "TFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace wirdel::dict {

namespace {

std::optional<system_file::Access> AccessFor(std::string_view mode) {
  if (mode == "r") return system_file::Access::Read;
  if (mode == "w") return system_file::Access::Write;
  if (mode == "rw" || mode == "a") return system_file::Access::ReadWrite;
  return std::nullopt;
}

// Builds one line from the bytes of the file, handed over a cached block at a time.
class LineSplitter {
 public:
  LineSplitter(char* buffer, std::size_t max) : buffer_(buffer), max_(max) {}

  // Takes bytes from the front of `bytes` up to the first byte of the next line and returns how
  // many it took; fewer than all of them means the line is complete.
  std::size_t Take(std::span<const unsigned char> bytes) {
    std::size_t taken = 0;
    if (!ended_) {
      taken = TakeText(bytes);
      if (taken == bytes.size()) return taken;
      ended_ = true;
      buffer_[Stored()] = '\0';
    }
    for (; taken < bytes.size(); ++taken) {
      const unsigned bit = LineEndBit(bytes[taken]);
      if (bit == 0 || (seen_ & bit) != 0) break;
      seen_ |= bit;
      ++consumed_;
    }
    return taken;
  }

  std::int64_t Consumed() const { return static_cast<std::int64_t>(consumed_); }
  // The stored text, so far or whole.
  std::string_view Text() const { return {buffer_, static_cast<std::size_t>(Stored())}; }

 private:
  std::size_t TakeText(std::span<const unsigned char> bytes) {
    const std::size_t length = TextLength(bytes);
    if (consumed_ < max_) {
      const std::size_t room = static_cast<std::size_t>(max_ - consumed_);
      std::memcpy(buffer_ + consumed_, bytes.data(), std::min(length, room));
    }
    consumed_ += length;
    textLength_ = consumed_;
    return length;
  }

  std::uint64_t Stored() const { return std::min(textLength_, max_); }

  char* buffer_;
  std::uint64_t max_;
  std::uint64_t consumed_ = 0;
  std::uint64_t textLength_ = 0;
  bool ended_ = false;
  unsigned seen_ = 0;
};

}  // namespace

TFile::~TFile() {
  Close();
}

bool TFile::Open(const std::string& name, std::string_view mode, bool create) {
  if (handle_ != system_file::NoHandle) return false;
  readFailed_ = false;
  if (const std::optional<system_file::Access> access = AccessFor(mode)) {
    handle_ = system_file::Open(name, *access);
    if (handle_ != system_file::NoHandle) {
      size_ = system_file::Size(handle_);
      position_ = 0;
      atEnd_ = false;
      return true;
    }
  }
  if (!create) return false;
  handle_ = system_file::Create(name);
  return handle_ != system_file::NoHandle;
}

bool TFile::OpenForAppending(const std::string& name) {
  if (handle_ != system_file::NoHandle) return false;
  readFailed_ = false;
  handle_ = system_file::OpenForAppending(name);
  if (handle_ == system_file::NoHandle) return false;
  size_ = system_file::Size(handle_);
  position_ = 0;
  atEnd_ = false;
  return true;
}

bool TFile::Append(std::string_view bytes) {
  if (handle_ == system_file::NoHandle) return false;
  const bool appended = system_file::Append(handle_, bytes.data(), bytes.size());
  // The file grew, perhaps by other processes' appends too: what was cached may be stale.
  ForgetCache();
  size_ = system_file::Size(handle_);
  return appended;
}

bool TFile::Close() {
  if (handle_ == system_file::NoHandle) return false;
  system_file::Close(handle_);
  handle_ = system_file::NoHandle;
  size_ = 0;
  ForgetCache();
  return true;
}

std::int64_t TFile::ReadAt(void* dest, std::int64_t count, std::int64_t offset) {
  if (offset == -1) offset = readPos_;
  if (handle_ == system_file::NoHandle) return 0;
  if (static_cast<std::uint64_t>(offset) >= static_cast<std::uint64_t>(size_)) return 0;
  auto* out = static_cast<unsigned char*>(dest);
  std::int64_t copied = 0;
  // Block by block from `offset`, each served from the cache when it holds the whole request.
  while (copied < count) {
    const std::int64_t at = offset + copied;
    const std::int64_t wanted = std::min(BlockSize, count - copied);
    if (!BlockHolds(at, wanted)) LoadBlock(at);
    const std::int64_t available = std::max<std::int64_t>(0, blockStart_ + blockFill_ - at);
    const std::int64_t got = std::min(wanted, available);
    if (got > 0)
      std::memcpy(out + copied, block_ + (at - blockStart_), static_cast<std::size_t>(got));
    copied += got;
    if (got < wanted) break;
  }
  readPos_ += copied;
  return copied;
}

unsigned char TFile::ReadCharFromFile() {
  unsigned char byte = 0;
  atEnd_ = ReadAt(&byte, 1, position_) == 0;
  ++position_;
  return byte;
}

std::int64_t TFile::ReadLine(char* buffer, std::size_t max, std::int64_t start) {
  if (handle_ == system_file::NoHandle) return 0;
  if (start != -1) position_ = start;
  return SplitLine(buffer, max).consumed;
}

TFile::Line TFile::ReadLineView(char* buffer, std::size_t max) {
  if (handle_ == system_file::NoHandle) return {};
  const std::span<const unsigned char> bytes = FetchedBytesAt(position_);
  const std::optional<LineExtent> line = WholeLineIn(bytes);
  if (!line) return SplitLine(buffer, max);
  PassFetchedLines(1, static_cast<std::int64_t>(line->consumed));
  return LineOf(bytes, *line, max);
}

// As SplitLine leaves things for lines that end inside the bytes it reads, each of which also
// read the first byte of the next line. Those come from the same fetched bytes whichever block is
// cached, so the block is left as it is.
void TFile::PassFetchedLines(std::int64_t lines, std::int64_t consumed) {
  if (lines == 0) return;
  atEnd_ = false;
  position_ += consumed;
  readPos_ += consumed + lines;
}

// The same reads, position and end flag as reading byte by byte with ReadChar, a block at once.
TFile::Line TFile::SplitLine(char* buffer, std::size_t max) {
  LineSplitter line(buffer, max);
  for (;;) {
    const std::span<const unsigned char> bytes = CachedBytesAt(position_);
    atEnd_ = bytes.empty();
    if (atEnd_) {
      ++position_;
      return {line.Text(), line.Consumed()};
    }
    const std::size_t taken = line.Take(bytes);
    const auto advance = static_cast<std::int64_t>(taken);
    position_ += advance;
    readPos_ += advance;
    if (taken < bytes.size()) {
      ++readPos_;  // the first byte of the next line was read, then given back
      return {line.Text(), line.Consumed()};
    }
  }
}

std::span<const unsigned char> TFile::CachedBytesAt(std::int64_t offset) {
  if (static_cast<std::uint64_t>(offset) >= static_cast<std::uint64_t>(size_)) return {};
  if (!BlockHolds(offset, 1)) LoadBlock(offset);
  const std::int64_t end = std::min(blockStart_ + blockFill_, size_);
  if (offset >= end) return {};
  return {block_ + (offset - blockStart_), static_cast<std::size_t>(end - offset)};
}

bool TFile::BlockHolds(std::int64_t offset, std::int64_t count) const {
  return blockStart_ != -1 && offset >= blockStart_ && offset + count <= blockStart_ + BlockSize;
}

void TFile::LoadBlock(std::int64_t offset) {
  if (!FetchHolds(offset) && !Fetch(offset)) {
    ForgetCache();
    return;
  }
  blockStart_ = offset;
  block_ = fetched_.data() + (offset - fetchedStart_);
  blockFill_ = std::min(BlockSize, fetchedStart_ + fetchedFill_ - offset);
}

// Whether the fetched bytes give the block at `offset` as a read there would: all of it, or,
// when the fetch met the end of the file, all there is.
bool TFile::FetchHolds(std::int64_t offset) const {
  if (fetchedStart_ == -1 || offset < fetchedStart_) return false;
  const std::int64_t fetchedEnd = fetchedStart_ + fetchedFill_;
  return offset + BlockSize <= fetchedEnd || (fetchedFill_ < FetchSize && offset <= fetchedEnd);
}

bool TFile::Fetch(std::int64_t offset) {
  fetched_.resize(FetchSize);
  fetchedStart_ = -1;
  std::int64_t filled = 0;
  // One system call a fetch, where a seek and a read would take two.
  while (filled < FetchSize) {
    const std::int64_t got =
        system_file::ReadAt(handle_, fetched_.data() + filled,
                            static_cast<std::size_t>(FetchSize - filled), offset + filled);
    if (got == 0) break;
    if (got < 0) {
      readFailed_ = true;
      return false;
    }
    filled += got;
  }
  fetchedStart_ = offset;
  fetchedFill_ = filled;
  return true;
}

void TFile::ForgetCache() {
  block_ = nullptr;
  blockStart_ = -1;
  blockFill_ = 0;
  fetchedStart_ = -1;
  fetchedFill_ = 0;
}

}  // namespace wirdel::dict
