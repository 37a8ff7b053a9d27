/*
 * Judges a text's encoding from raw bytes alone, keeping no state between calls. One entry point
 * matches a file's opening bytes against known marks; the other passes a sample through two tests
 * in turn, and Windows-1250 is the answer when both fail.
 */
#include "ListEncoding.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "Utf8Sequence.h"

namespace wirdel::dict {

namespace {

// A real Windows-1250 sample of the Polish list holds at most 81 valid sequences against
// thousands of invalid ones; a UTF-8 list keeps this margin over a few stray bad lines.
constexpr std::size_t ValidPerInvalid = 20;

bool LooksLikeUtf8(std::span<const unsigned char> sample) {
  std::size_t valid = 0, invalid = 0;
  for (std::size_t at = 0; at < sample.size();) {
    if (sample[at] < 0x80) {
      ++at;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8Sequence(sample.subspan(at));
    if (sequence.kind == Utf8Sequence::Kind::Valid) ++valid;
    if (sequence.kind == Utf8Sequence::Kind::Invalid) ++invalid;
    // Progress rests on this length being at least 1, for invalid sequences too.
    at += sequence.length;
  }
  // With 2 invalid sequences, 40 valid ones pass and 39 fail. Without the first condition an empty
  // or pure ASCII sample would pass as 0 >= 0.
  return valid > 0 && valid >= ValidPerInvalid * invalid;
}

bool LooksLikeIso8859_2(std::span<const unsigned char> sample) {
  std::array<bool, 256> holds{};
  for (const unsigned char byte : sample) holds[byte] = true;
  const auto holdsAny = [&](std::initializer_list<unsigned char> bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [&](unsigned char byte) { return holds[byte]; });
  };
  return holdsAny({0xB1, 0xB6, 0xBC}) && !holdsAny({0x8C, 0x8F, 0x9C, 0x9F});
}

}  // namespace

ByteOrderMark ByteOrderMarkAt(std::span<const unsigned char> start) {
  const auto startsWith = [&](std::initializer_list<unsigned char> mark) {
    // The size test comes first so that a shorter span is never read past its end.
    return start.size() >= mark.size() && std::equal(mark.begin(), mark.end(), start.begin());
  };
  if (startsWith({0xEF, 0xBB, 0xBF})) return ByteOrderMark::Utf8;
  if (startsWith({0xFF, 0xFE}) || startsWith({0xFE, 0xFF})) return ByteOrderMark::Utf16;
  return ByteOrderMark::None;
}

ListEncoding EncodingOfSample(std::span<const unsigned char> sample) {
  // UTF-8 must be tried first: its ż is C5 BC, and that BC could pass the ISO-8859-2 test.
  if (LooksLikeUtf8(sample)) return ListEncoding::Utf8;
  if (LooksLikeIso8859_2(sample)) return ListEncoding::Iso8859_2;
  return ListEncoding::Windows1250;
}

}  // namespace wirdel::dict
