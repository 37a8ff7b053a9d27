#include "LineDecoder.h"

#include <bit>
#include <cstring>
#include <span>

#include "CodePage1250.h"
#include "Utf8Sequence.h"

namespace wirdel::dict {

namespace {

constexpr std::uint64_t Ones = 0x0101010101010101;
constexpr std::uint64_t HighBits = Ones * 0x80;

std::uint64_t EightAt(std::string_view text, std::size_t at) {
  std::uint64_t eight = 0;
  std::memcpy(&eight, text.data() + at, 8);
  return eight;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::span<const unsigned char> BytesOf(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The first LineCharacterLimit characters of a UTF-8 text; none when an invalid sequence comes
// first. Only a text longer than the limit in bytes needs this walk.
std::optional<std::string_view> KeptUtf8(std::string_view text) {
  if (text.size() <= LineCharacterLimit) return text;
  std::size_t at = 0;
  for (std::size_t characters = 0; characters < LineCharacterLimit && at < text.size();
       ++characters) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8Sequence(BytesOf(text).subspan(at));
    if (sequence.kind != Utf8Sequence::Kind::Valid) return std::nullopt;
    at += sequence.length;
  }
  return text.substr(0, at);
}

// Windows-1250's byte for each code point below U+0800, where all but a few of its letters are;
// 0 where it has none (U+0000 never comes from a sequence of two or more bytes). Made from the
// code page's 128 upper bytes, the lowest first as UnicodeToCp1250 finds them, since every
// program start makes it.
const std::array<unsigned char, 0x800> Cp1250OfTwoByteCodePoints = [] {
  std::array<unsigned char, 0x800> bytes{};
  for (int byte = 0x80; byte < 0x100; ++byte) {
    const char16_t codePoint = Cp1250ToUnicode(static_cast<unsigned char>(byte));
    if (codePoint >= 0x80 && codePoint < 0x800 && bytes[codePoint] == 0)
      bytes[codePoint] = static_cast<unsigned char>(byte);
  }
  return bytes;
}();

std::optional<unsigned char> Cp1250Of(char32_t codePoint) {
  if (codePoint < 0x800) {
    const unsigned char byte = Cp1250OfTwoByteCodePoints[codePoint];
    if (byte == 0) return std::nullopt;
    return byte;
  }
  if (codePoint > 0xFFFF) return std::nullopt;
  return UnicodeToCp1250(static_cast<char16_t>(codePoint));
}

// ISO-8859-2's code points for its bytes from 0xA0 on; below that it is ASCII and C1 controls.
constexpr std::array<char16_t, 96> Iso8859_2High = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Windows-1250's byte for each ISO-8859-2 byte from 0x80 on; 0 where it has none.
const std::array<unsigned char, 128> Cp1250OfIso8859_2High = [] {
  std::array<unsigned char, 128> bytes{};
  for (std::size_t byte = 0x80; byte < 0x100; ++byte) {
    const char16_t codePoint =
        byte < 0xA0 ? static_cast<char16_t>(byte) : Iso8859_2High[byte - 0xA0];
    bytes[byte - 0x80] = UnicodeToCp1250(codePoint).value_or(0);
  }
  return bytes;
}();

// The Windows-1250 letter of the UTF-8 character at the front of `bytes`, which begin with a byte
// of 0x80 or more, and the bytes it takes; none when its sequence is invalid or Windows-1250 lacks
// it. The two-byte sequences, which hold all Polish letters, are read here at once.
struct Letter {
  unsigned char byte;
  std::size_t length;
};

std::optional<Letter> Cp1250LetterAt(std::span<const unsigned char> bytes) {
  const unsigned char lead = bytes[0];
  if (lead >= 0xC2 && lead <= 0xDF && bytes.size() >= 2 && (bytes[1] & 0xC0) == 0x80) {
    const unsigned char letter =
        Cp1250OfTwoByteCodePoints[(lead & 0x1Fu) << 6 | (bytes[1] & 0x3Fu)];
    if (letter == 0) return std::nullopt;
    return Letter{letter, 2};
  }
  const Utf8Sequence sequence = ReadUtf8Sequence(bytes);
  if (sequence.kind != Utf8Sequence::Kind::Valid) return std::nullopt;
  const std::optional<unsigned char> letter = Cp1250Of(sequence.codePoint);
  if (!letter) return std::nullopt;
  return Letter{*letter, sequence.length};
}

}  // namespace

std::size_t AsciiPrefixLength(std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    if ((EightAt(text, at) & HighBits) != 0) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

std::optional<std::string_view> LineDecoder::WordOf(std::string_view text, ListEncoding encoding,
                                                    std::int64_t maxWordLength) {
  if (encoding == ListEncoding::Utf8) return Utf8WordOf(text, maxWordLength);
  // A byte is a character: most lines are let go here, on their length alone.
  const std::string_view word = TrimBlanks(text.substr(0, LineCharacterLimit));
  if (static_cast<std::int64_t>(word.size()) > maxWordLength) return std::nullopt;
  if (encoding == ListEncoding::Iso8859_2) return Iso8859_2WordOf(word);
  return word;
}

std::int64_t ContinuingBytes(std::string_view text) {
  const auto continuing = [](std::uint64_t eight) {
    return static_cast<std::int64_t>((((eight & ~(eight << 1) & HighBits) >> 7) * Ones) >> 56);
  };
  std::int64_t continuations = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) continuations += continuing(EightAt(text, at));
  const std::size_t rest = text.size() - at;
  if (rest != 0 && text.size() >= 8 && std::endian::native == std::endian::little) {
    // The last eight bytes, less those counted already: the low ones on a little-endian machine.
    continuations += continuing(EightAt(text, text.size() - 8) >> (8 * (8 - rest)));
  } else {
    for (; at < text.size(); ++at) continuations += (text[at] & 0xC0) == 0x80;
  }
  return continuations;
}

// Blanks are ASCII and the same in UTF-8, so the bytes are trimmed before they are decoded.
std::optional<std::string_view> LineDecoder::Utf8WordOf(std::string_view text,
                                                        std::int64_t maxWordLength) {
  const std::optional<std::string_view> kept = KeptUtf8(text);
  if (!kept) return std::nullopt;
  const std::string_view word = TrimBlanks(*kept);
  // An invalid word that is let go as too long is not stored either way.
  if (Utf8LongerThan(word, maxWordLength)) return std::nullopt;
  const std::size_t ascii = AsciiPrefixLength(word);
  if (ascii == word.size()) return word;
  // The ASCII at the front is its own Windows-1250, copied at once.
  std::memcpy(decoded_.data(), word.data(), ascii);
  std::size_t length = ascii;
  for (std::size_t at = ascii; at < word.size();) {
    const auto byte = static_cast<unsigned char>(word[at]);
    if (byte < 0x80) {
      decoded_[length++] = static_cast<char>(byte);
      ++at;
      continue;
    }
    const std::optional<Letter> letter = Cp1250LetterAt(BytesOf(word).subspan(at));
    if (!letter) return std::nullopt;
    decoded_[length++] = static_cast<char>(letter->byte);
    at += letter->length;
  }
  return std::string_view(decoded_.data(), length);
}

std::optional<std::string_view> LineDecoder::Iso8859_2WordOf(std::string_view word) {
  if (AsciiPrefixLength(word) == word.size()) return word;
  for (std::size_t at = 0; at < word.size(); ++at) {
    const auto byte = static_cast<unsigned char>(word[at]);
    const unsigned char letter = byte < 0x80 ? byte : Cp1250OfIso8859_2High[byte - 0x80];
    if (letter == 0) return std::nullopt;
    decoded_[at] = static_cast<char>(letter);
  }
  return std::string_view(decoded_.data(), word.size());
}

}  // namespace wirdel::dict
