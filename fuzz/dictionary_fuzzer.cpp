// Feeds arbitrary bytes to the line reader and the dictionary loader, and
// checks both against a plain model of the line-end rules: every line's
// text, stored part and consumed count, copied or viewed, and the loader's counts and words.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CodePage1250.h"
#include "DictionaryLoader.h"
#include "TFile.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::testing;

namespace {

struct ModelLine {
  std::string text;
  std::int64_t consumed = 0;
  bool ended = false;
};

bool IsLineEnd(unsigned char byte) {
  return byte == '\r' || byte == '\n' || byte == '\0';
}

// A line ends at its first CR, LF or NUL; its line end goes on while each
// next byte is a line-end byte not yet seen in it.
std::vector<ModelLine> SplitLines(const std::string& bytes) {
  std::vector<ModelLine> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    ModelLine line;
    while (at < bytes.size() && !IsLineEnd(static_cast<unsigned char>(bytes[at]))) {
      line.text += bytes[at++];
    }
    bool seen[3] = {false, false, false};
    while (at < bytes.size()) {
      const unsigned char byte = static_cast<unsigned char>(bytes[at]);
      const int kind = byte == '\r' ? 0 : byte == '\n' ? 1 : byte == '\0' ? 2 : -1;
      if (kind < 0 || seen[kind]) break;
      seen[kind] = true;
      line.ended = true;
      ++at;
    }
    line.consumed = static_cast<std::int64_t>(line.text.size()) + seen[0] + seen[1] + seen[2];
    lines.push_back(line);
  }
  return lines;
}

std::string ModelWord(const std::string& text) {
  std::string word = text.substr(0, 256);
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!word.empty() && blank(word.back())) word.pop_back();
  word.erase(word.begin(), std::find_if_not(word.begin(), word.end(), blank));
  UpperCase1250InPlace(word);
  return word;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

const std::string& ScratchFile() {
  static const std::string path = [] {
    char pattern[] = "/tmp/wirdel-fuzz-XXXXXX";
    const int fd = mkstemp(pattern);
    Check(fd >= 0);
    close(fd);
    return std::string(pattern);
  }();
  return path;
}

void WriteScratch(const std::string& bytes) {
  FILE* out = std::fopen(ScratchFile().c_str(), "wb");
  Check(out != nullptr);
  Check(std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size());
  std::fclose(out);
}

void CheckReader(const std::string& bytes, const std::vector<ModelLine>& model, std::size_t max) {
  TFile file;
  Check(file.Open(ScratchFile(), "r", false));
  Check(file.GetSize() == static_cast<std::int64_t>(bytes.size()));
  std::vector<char> buffer(max + 1);
  // Copies and views in turn, so that each reads on from the other.
  bool view = false;
  for (const ModelLine& line : model) {
    std::fill(buffer.begin(), buffer.end(), '\x7F');
    const std::size_t stored = std::min(line.text.size(), max);
    if (view) {
      const TFile::Line viewed = file.ReadLineView(buffer.data(), max);
      Check(viewed.consumed == line.consumed);
      Check(viewed.text == std::string_view(line.text).substr(0, stored));
    } else {
      Check(file.ReadLine(buffer.data(), max) == line.consumed);
      Check(std::equal(line.text.begin(), line.text.begin() + static_cast<std::ptrdiff_t>(stored),
                       buffer.begin()));
      if (line.ended) Check(buffer[stored] == '\0');
    }
    view = !view;
  }
  Check(file.ReadLine(buffer.data(), max) == 0);
  Check(!file.ReadFailed());
}

void CheckLoader(const std::vector<ModelLine>& model, int maxWordLength) {
  std::vector<std::string> expected;
  for (const ModelLine& line : model) {
    std::string word = ModelWord(line.text);
    if (static_cast<std::int64_t>(word.size()) <= maxWordLength) expected.push_back(word);
  }
  RecordingHost host;
  WordList words;
  const DictionaryLoadResult result = LoadDictionary(ScratchFile(), maxWordLength, host, words);
  Check(result.outcome == DictionaryLoadOutcome::Loaded);
  Check(result.lines == static_cast<std::int64_t>(model.size()));
  Check(words.Count() == expected.size());
  Check(host.statuses.back() == "Wczytano " + std::to_string(model.size()) +
                                    " slow (z tego zapisano " + std::to_string(expected.size()) +
                                    ")");
  // The list holds exactly the expected words, in byte order of their upper-case text.
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
  });
  for (std::size_t i = 0; i < expected.size(); ++i) Check(words[i] == expected[i]);
  for (const std::string& word : expected) Check(words.Contains(word));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte picks the text limit, the second the maximum word length.
  const std::size_t max = data[0] % 8 == 0 ? data[0] : 256;
  const int maxWordLength = static_cast<int>(data[1]) - 8;
  const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  WriteScratch(bytes);
  const std::vector<ModelLine> model = SplitLines(bytes);
  CheckReader(bytes, model, max);
  CheckLoader(model, maxWordLength);
  return 0;
}
