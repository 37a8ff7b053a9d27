// Feeds arbitrary bytes to the line reader and the dictionary loader, and
// checks both against a plain model of the line-end rules: every line's
// text, stored part and consumed count, copied or viewed, and the loader's counts and words.
// The bytes may also be written as UTF-8 first, with or without a byte order mark, so that the
// model of the encoding decision and of decoding is checked too.
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cwctype>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CodePage1250.h"
#include "DictionaryLoader.h"
#include "TFile.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::support;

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

void Check(bool condition) {
  if (!condition) std::abort();
}

// UTF-8 as its definition builds it: every code point but the surrogates, written in the
// fewest bytes. Each proper beginning of a sequence maps to the length of the whole.
std::string EncodeUtf8(char32_t codePoint) {
  std::string bytes;
  if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
  const int length = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
  const unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  for (int i = length - 1; i > 0; --i) {
    bytes.insert(bytes.begin(), static_cast<char>(0x80 | (codePoint & 0x3F)));
    codePoint >>= 6;
  }
  bytes.insert(bytes.begin(), static_cast<char>(leads[length] | codePoint));
  return bytes;
}

const std::map<std::string, std::size_t>& Utf8Beginnings() {
  static const std::map<std::string, std::size_t> beginnings = [] {
    std::map<std::string, std::size_t> made;
    // A proper beginning leaves out the last byte, which holds the code point's low six bits.
    for (char32_t codePoint = 0x80; codePoint <= 0x10FFFF; codePoint += 0x40) {
      if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
      const std::string bytes = EncodeUtf8(codePoint);
      for (std::size_t length = 1; length < bytes.size(); ++length)
        made[bytes.substr(0, length)] = bytes.size();
    }
    return made;
  }();
  return beginnings;
}

enum class SequenceKind { Valid, Invalid, Cut };
struct ModelSequence {
  SequenceKind kind;
  std::size_t length;
  char32_t codePoint;
};

// The sequence at `at`: the longest run of bytes that begins a valid sequence, or is one.
ModelSequence SequenceAt(const std::string& bytes, std::size_t at) {
  const auto whole = Utf8Beginnings().find(bytes.substr(at, 1));
  if (whole == Utf8Beginnings().end()) return {SequenceKind::Invalid, 1, 0};
  std::size_t length = 1;
  while (length < whole->second) {
    if (at + length == bytes.size()) return {SequenceKind::Cut, length, 0};
    const std::string longer = bytes.substr(at, length + 1);
    const bool continues = length + 1 == whole->second
                               ? (static_cast<unsigned char>(longer.back()) & 0xC0) == 0x80
                               : Utf8Beginnings().count(longer) != 0;
    if (!continues) return {SequenceKind::Invalid, length, 0};
    ++length;
  }
  char32_t codePoint = static_cast<unsigned char>(bytes[at]) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i)
    codePoint = codePoint << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
  return {SequenceKind::Valid, length, codePoint};
}

enum class Encoding { Windows1250, Utf8, Iso8859_2 };

Encoding DecideModel(const std::string& sample) {
  std::size_t valid = 0, invalid = 0;
  for (std::size_t at = 0; at < sample.size();) {
    if (static_cast<unsigned char>(sample[at]) < 0x80) {
      ++at;
      continue;
    }
    const ModelSequence sequence = SequenceAt(sample, at);
    valid += sequence.kind == SequenceKind::Valid;
    invalid += sequence.kind == SequenceKind::Invalid;
    at += sequence.length;
  }
  if (valid > 0 && valid >= 20 * invalid) return Encoding::Utf8;
  const auto holds = [&](char byte) { return sample.find(byte) != std::string::npos; };
  if ((holds('\xB1') || holds('\xB6') || holds('\xBC')) && !holds('\x8C') && !holds('\x8F') &&
      !holds('\x9C') && !holds('\x9F'))
    return Encoding::Iso8859_2;
  return Encoding::Windows1250;
}

// The Windows-1250 byte of each ISO-8859-2 byte, by glibc and the code page; none where it lacks
// one.
const std::array<std::optional<unsigned char>, 256>& Iso8859_2ToWindows1250() {
  static const std::array<std::optional<unsigned char>, 256> bytes = [] {
    std::array<std::optional<unsigned char>, 256> made{};
    const iconv_t converter = iconv_open("UTF-16LE", "ISO-8859-2");
    for (int byte = 0; byte < 256; ++byte) {
      char in = static_cast<char>(byte);
      unsigned char out[4] = {};
      char* inAt = &in;
      char* outAt = reinterpret_cast<char*>(out);
      std::size_t inLeft = 1, outLeft = sizeof out;
      Check(iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1));
      made[byte] = UnicodeToCp1250(static_cast<char16_t>(out[0] | out[1] << 8));
    }
    iconv_close(converter);
    return made;
  }();
  return bytes;
}

// The first 256 characters of a line in Windows-1250; none when they hold one it cannot store.
std::optional<std::string> ModelKept(const std::string& text, Encoding encoding) {
  if (encoding == Encoding::Windows1250) return text.substr(0, 256);
  std::string kept;
  for (std::size_t at = 0; at < text.size() && kept.size() < 256;) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::optional<unsigned char> letter = byte;
    std::size_t length = 1;
    if (byte >= 0x80 && encoding == Encoding::Iso8859_2) letter = Iso8859_2ToWindows1250()[byte];
    if (byte >= 0x80 && encoding == Encoding::Utf8) {
      const ModelSequence sequence = SequenceAt(text, at);
      if (sequence.kind != SequenceKind::Valid || sequence.codePoint > 0xFFFF) return std::nullopt;
      letter = UnicodeToCp1250(static_cast<char16_t>(sequence.codePoint));
      length = sequence.length;
    }
    if (!letter) return std::nullopt;
    kept += static_cast<char>(*letter);
    at += length;
  }
  return kept;
}

// A line's word, trimmed, in its own letter case.
std::optional<std::string> ModelWord(const std::string& text, Encoding encoding) {
  std::optional<std::string> word = ModelKept(text, encoding);
  if (!word) return std::nullopt;
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!word->empty() && blank(word->back())) word->pop_back();
  word->erase(word->begin(), std::find_if_not(word->begin(), word->end(), blank));
  return word;
}

// The file the reader reads: unlinked at once and reached by its descriptor's name, so that it
// goes with the process however that ends (libFuzzer leaves by _Exit on a fault or a timeout, and
// a worker may be killed) and no run leaves a file behind. The descriptor stays open till then.
const std::string& ScratchFile() {
  static const std::string path = [] {
    char pattern[] = "/tmp/wirdel-fuzz-XXXXXX";
    const int fd = mkstemp(pattern);
    Check(fd >= 0);
    Check(unlink(pattern) == 0);
    return "/proc/self/fd/" + std::to_string(fd);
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

// The case of a word's first letter by Unicode's case mapping, through the C library: lower when it
// has an upper case in Windows-1250, upper when it has a lower case there.
LetterCase ModelFirstLetterCase(const std::string& word) {
  if (word.empty()) return LetterCase::NotALetter;
  const auto letter = static_cast<wint_t>(Cp1250ToUnicode(static_cast<unsigned char>(word[0])));
  const auto upper = static_cast<char16_t>(std::towupper(letter));
  const auto lower = static_cast<char16_t>(std::towlower(letter));
  if (upper != letter && UnicodeToCp1250(upper)) return LetterCase::Lower;
  if (lower != letter && UnicodeToCp1250(lower)) return LetterCase::Upper;
  return LetterCase::NotALetter;
}

// The words of a list with its proper names left out: those beginning with an upper-case letter,
// when more begin with a lower-case one.
std::vector<std::string> WithoutProperNames(const std::vector<std::string>& words) {
  const auto count = [&words](LetterCase letterCase) {
    return std::count_if(words.begin(), words.end(), [letterCase](const std::string& word) {
      return ModelFirstLetterCase(word) == letterCase;
    });
  };
  if (count(LetterCase::Lower) <= count(LetterCase::Upper)) return words;
  std::vector<std::string> kept;
  std::copy_if(words.begin(), words.end(), std::back_inserter(kept), [](const std::string& word) {
    return ModelFirstLetterCase(word) != LetterCase::Upper;
  });
  return kept;
}

// The lines of a list file after its UTF-8 mark and the words they store: the encoding is decided
// at the first byte beyond ASCII in a line's first 256 bytes, from the 65,536 bytes there.
void CheckLoader(const std::string& bytes, int maxWordLength, ProperNames properNames) {
  const bool utf8Mark = bytes.starts_with("\xEF\xBB\xBF");
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    RecordingHost host;
    WordList words;
    Check(LoadDictionary(ScratchFile(), maxWordLength, host, words, properNames).outcome ==
          DictionaryLoadOutcome::CannotOpen);
    return;
  }
  const std::size_t firstLine = utf8Mark ? 3 : 0;
  const std::vector<ModelLine> model = SplitLines(bytes.substr(firstLine));
  std::optional<Encoding> encoding;
  if (utf8Mark) encoding = Encoding::Utf8;
  std::size_t lineStart = firstLine;
  std::vector<std::string> expected;
  for (const ModelLine& line : model) {
    const std::string kept = line.text.substr(0, 256);
    const auto beyondAscii = std::find_if(
        kept.begin(), kept.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!encoding && beyondAscii != kept.end())
      encoding = DecideModel(bytes.substr(lineStart + (beyondAscii - kept.begin()), 65536));
    const std::optional<std::string> word =
        ModelWord(line.text, encoding.value_or(Encoding::Windows1250));
    if (word && static_cast<std::int64_t>(word->size()) <= maxWordLength) expected.push_back(*word);
    lineStart += static_cast<std::size_t>(line.consumed);
  }
  if (properNames == ProperNames::LeftOut) expected = WithoutProperNames(expected);
  for (std::string& word : expected) CopyUpperCase1250(word, word.data());
  RecordingHost host;
  WordList words;
  const DictionaryLoadResult result =
      LoadDictionary(ScratchFile(), maxWordLength, host, words, properNames);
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

// With bit 0 of `how`, `text` is read as Windows-1250 and written as UTF-8, after a byte order
// mark with bit 1. Its bytes 0x81 and 0x83, which Windows-1250 leaves undefined, then stand for
// a lone lead byte and a lone continuation byte, so that bad UTF-8 comes up too.
std::string FileBytes(std::uint8_t how, const std::string& text) {
  if ((how & 1) == 0) return text;
  std::string bytes = (how & 2) != 0 ? "\xEF\xBB\xBF" : "";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x81) {
      bytes += '\xC5';
    } else if (byte == 0x83) {
      bytes += '\x83';
    } else {
      bytes += EncodeUtf8(Cp1250ToUnicode(byte));
    }
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The C library's case mapping beyond ASCII, for the model of proper names.
  static const bool unicodeCase = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  Check(unicodeCase);
  if (size < 3) return 0;
  // The first byte picks the text limit, the second the maximum word length, the third how the
  // rest is written and, with its bit 2, that proper names are left out.
  const std::size_t max = data[0] % 8 == 0 ? data[0] : 256;
  const int maxWordLength = static_cast<int>(data[1]) - 8;
  const std::string bytes =
      FileBytes(data[2], std::string(reinterpret_cast<const char*>(data + 3), size - 3));

  WriteScratch(bytes);
  CheckReader(bytes, SplitLines(bytes), max);
  CheckLoader(bytes, maxWordLength, (data[2] & 4) != 0 ? ProperNames::LeftOut : ProperNames::Kept);
  return 0;
}
