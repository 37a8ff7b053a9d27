// Reads a word list's lines for the loader and decides the list's encoding on the way: from a
// byte order mark at its start, or else from a sample taken at the first byte beyond ASCII that a
// line keeps. The lines before it keep only ASCII, which reads alike in every encoding, and no
// byte past the sample is read ahead of its line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "LineDecoder.h"
#include "ListEncoding.h"
#include "TFile.h"

namespace wirdel::dict {

class ListLineReader {
 public:
  // False when the file cannot be opened, or holds UTF-16.
  bool Open(const std::string& path);
  std::int64_t GetSize() const { return file_.GetSize(); }
  // The next line as TFile::ReadLineView gives it, with at most LineByteLimit bytes of its text;
  // it consumed 0 bytes at the end of the file. The text lasts until the next read.
  TFile::Line ReadLine();
  // Passes over the lines ahead that `pass` says to, at most `most`, as TFile::PassLines does;
  // once the encoding is decided, as until then each line is looked at for a byte beyond ASCII.
  template <class Pass>
  TFile::Passed PassLines(std::int64_t most, Pass pass) {
    if (!encoding_) return {};
    // Only UTF-8 lines need their letters counted; the marks would cost the others time.
    if (*encoding_ == ListEncoding::Utf8) return file_.PassLines<true>(LineByteLimit, most, pass);
    return file_.PassLines<false>(LineByteLimit, most, pass);
  }
  // The lines' encoding; Windows-1250 until decided, as the text they keep is ASCII till then.
  ListEncoding Encoding() const { return encoding_.value_or(ListEncoding::Windows1250); }
  bool ReadFailed() const { return file_.ReadFailed(); }

 private:
  void DecideAt(TFile::Line& line, std::size_t firstBeyondAscii);

  TFile file_;
  // Where the line to read next begins in the file, while the encoding is undecided.
  std::int64_t lineStart_ = 0;
  std::optional<ListEncoding> encoding_;
  std::array<char, LineByteLimit + 1> buffer_{};
};

}  // namespace wirdel::dict
