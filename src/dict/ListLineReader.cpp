#include "ListLineReader.h"

#include <cstring>
#include <vector>

namespace wirdel::dict {

bool ListLineReader::Open(const std::string& path) {
  if (!file_.Open(path, "r", false)) return false;
  std::array<unsigned char, Utf8MarkSize> start{};
  const std::int64_t got = file_.ReadAt(start.data(), Utf8MarkSize, 0);
  switch (ByteOrderMarkAt(std::span(start.data(), static_cast<std::size_t>(got)))) {
    case ByteOrderMark::None:
      break;
    case ByteOrderMark::Utf8:
      encoding_ = ListEncoding::Utf8;
      // Reading the mark's last byte leaves the reader at the first line.
      file_.ReadChar(Utf8MarkSize - 1);
      lineStart_ = Utf8MarkSize;
      break;
    case ByteOrderMark::Utf16:
      file_.Close();
      return false;
  }
  return true;
}

TFile::Line ListLineReader::ReadLine() {
  TFile::Line line = file_.ReadLineView(buffer_.data(), LineByteLimit);
  if (!encoding_) {
    const std::string_view kept = line.text.substr(0, LineCharacterLimit);
    const std::size_t ascii = AsciiPrefixLength(kept);
    if (ascii < kept.size()) DecideAt(line, ascii);
    lineStart_ += line.consumed;
  }
  return line;
}

// The sample is read where the line's text may be, so the text is kept in the buffer first.
void ListLineReader::DecideAt(TFile::Line& line, std::size_t firstBeyondAscii) {
  if (line.text.data() != buffer_.data())
    std::memcpy(buffer_.data(), line.text.data(), line.text.size());
  line.text = {buffer_.data(), line.text.size()};
  std::vector<unsigned char> sample(EncodingSampleSize);
  const std::int64_t got = file_.ReadAt(sample.data(), static_cast<std::int64_t>(sample.size()),
                                        lineStart_ + static_cast<std::int64_t>(firstBeyondAscii));
  sample.resize(static_cast<std::size_t>(got));
  encoding_ = EncodingOfSample(sample);
}

}  // namespace wirdel::dict
