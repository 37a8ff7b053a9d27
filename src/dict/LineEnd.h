// The line-end rule that TFile splits lines by: a line's text stops at its first CR, LF or NUL,
// and its end takes in the CR, LF and NUL bytes that follow, each kind at most once. Inline, as it
// runs for every line of a word list.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wirdel::dict {

// The line-end bytes, as bits of one mask, so that "each at most once" is a bit test.
inline constexpr unsigned Cr = 1, Lf = 2, Nul = 4;

inline constexpr std::array<unsigned char, 256> LineEndBits = [] {
  std::array<unsigned char, 256> bits{};
  bits['\r'] = Cr;
  bits['\n'] = Lf;
  bits['\0'] = Nul;
  return bits;
}();

inline unsigned LineEndBit(unsigned char byte) {
  return LineEndBits[byte];
}

// How many bytes at the front of `bytes` are text, before the first line-end byte, looked at one
// by one.
inline std::size_t TextLengthByteByByte(std::span<const unsigned char> bytes) {
  std::size_t length = 0;
  while (length < bytes.size() && LineEndBit(bytes[length]) == 0) ++length;
  return length;
}

#if defined(__SSE2__)
// One bit for each line-end byte among the sixteen at `at`.
inline unsigned LineEndBitsOfSixteen(const unsigned char* at) {
  const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8('\r')),
                                                 _mm_cmpeq_epi8(sixteen, _mm_set1_epi8('\n'))),
                                    _mm_cmpeq_epi8(sixteen, _mm_setzero_si128()));
  return static_cast<unsigned>(_mm_movemask_epi8(ends));
}

// How many bytes at the front of `bytes` are text, before the first line-end byte: sixteen at a
// time, as most lines of a word list end within their first sixteen bytes.
inline std::size_t TextLength(std::span<const unsigned char> bytes) {
  std::size_t length = 0;
  for (; length + 16 <= bytes.size(); length += 16) {
    if (const unsigned found = LineEndBitsOfSixteen(bytes.data() + length))
      return length + static_cast<std::size_t>(std::countr_zero(found));
  }
  return length + TextLengthByteByByte(bytes.subspan(length));
}
#else
// How many bytes at the front of `bytes` are text, before the first line-end byte. Words of eight
// bytes of 14 or more hold no line end and are passed over at once; on a little-endian machine
// this lands on the first low byte.
inline std::size_t TextLength(std::span<const unsigned char> bytes) {
  constexpr std::uint64_t Ones = 0x0101010101010101;
  constexpr std::uint64_t HighBits = 0x8080808080808080;
  std::size_t skipped = 0;
  for (; skipped + 8 <= bytes.size(); skipped += 8) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, bytes.data() + skipped, 8);
    // The lowest flagged byte is the first one below 14; higher flags may be false.
    const std::uint64_t low = (eight - Ones * 14) & ~eight & HighBits;
    if (low == 0) continue;
    if constexpr (std::endian::native == std::endian::little) {
      skipped += static_cast<std::size_t>(std::countr_zero(low)) / 8;
    }
    break;
  }
  return skipped + TextLengthByteByByte(bytes.subspan(skipped));
}
#endif

// Where the line at the front of `bytes` ends: its text length and all the bytes it consumes.
struct LineExtent {
  std::size_t text;
  std::size_t consumed;
};

// The line at the front of `bytes`, whose text is `text` bytes long, when they hold all of it and
// the byte after it, which alone shows where its line end stops; none otherwise.
inline std::optional<LineExtent> WholeLineWithText(std::span<const unsigned char> bytes,
                                                   std::size_t text) {
  // Most lines end in one LF before a byte of text: bytes above CR are no line end.
  if (text + 1 < bytes.size() && bytes[text] == '\n' && bytes[text + 1] > '\r')
    return LineExtent{text, text + 1};
  unsigned seen = 0;
  std::size_t end = text;
  for (; end < bytes.size(); ++end) {
    const unsigned bit = LineEndBit(bytes[end]);
    if (bit == 0 || (seen & bit) != 0) return LineExtent{text, end};
    seen |= bit;
  }
  return std::nullopt;
}

// The line at the front of `bytes` when they hold all of it and the byte after it.
inline std::optional<LineExtent> WholeLineIn(std::span<const unsigned char> bytes) {
  return WholeLineWithText(bytes, TextLength(bytes));
}

// What LineEndFinder gives for a text whose continuing bytes it does not know; a text it knows
// them of is shorter than 64 bytes, so never has them all.
inline constexpr std::uint64_t UnknownContinuingBits = ~std::uint64_t{0};

// Where the line ends are in a span of many lines. It marks them 64 bytes at a time, a bit a byte,
// so that the end of each short line is a shift and a count of zeros away, and no line waits for
// the search of the one before it. With MarksContinuing it also marks, in the same blocks, the
// bytes that continue a UTF-8 sequence (10xxxxxx), so that a line's letters are counted without a
// second look at its bytes.
template <bool MarksContinuing>
class LineEndFinder {
 public:
  // Looks from `from` on.
  LineEndFinder(std::span<const unsigned char> bytes, std::size_t from) : bytes_(bytes) {
    Mark(from);
  }

  // The first line-end byte at or after a text's start, or the span's size when there is none;
  // and the text's bytes up to it that continue a UTF-8 sequence, a bit each from bit 0, when the
  // text is shorter than 64 bytes and ends in the span (else UnknownContinuingBits, as always
  // without MarksContinuing).
  struct TextEnd {
    std::size_t at;
    std::uint64_t continuing;
  };

  // The end of the text that starts at `start`, which never goes back from one call to the next.
  TextEnd OfTextAt(std::size_t start) {
    if (start - marked_ >= 64) Mark(start);
    // Most lines end in the block they begin in.
    if (const std::uint64_t ahead = ends_ >> (start - marked_)) {
      const std::uint64_t continuing =
          MarksContinuing ? (continuing_ >> (start - marked_)) & (ahead - 1) & ~ahead
                          : UnknownContinuingBits;
      return {start + static_cast<std::size_t>(std::countr_zero(ahead)), continuing};
    }
    // Else its bytes in the blocks that follow come after those in this one.
    std::uint64_t continuing = continuing_ >> (start - marked_);
    std::size_t length = marked_ + 64 - start;
    for (std::size_t at = marked_ + 64; at < bytes_.size(); at = marked_ + 64) {
      Mark(at);
      if (ends_ != 0) {
        const auto rest = static_cast<std::size_t>(std::countr_zero(ends_));
        length += rest;
        if (!MarksContinuing || length >= 64) return {at + rest, UnknownContinuingBits};
        continuing |= continuing_ << (length - rest);
        return {at + rest, continuing & ((std::uint64_t{1} << length) - 1)};
      }
      length += 64;
    }
    return {bytes_.size(), UnknownContinuingBits};
  }

 private:
  void Mark(std::size_t from) {
    marked_ = from;
    ends_ = 0;
    continuing_ = 0;
#if defined(__SSE2__)
    if (from + 64 <= bytes_.size()) {
      for (std::size_t sixteen = 0; sixteen < 64; sixteen += 16) {
        const unsigned char* at = bytes_.data() + from + sixteen;
        ends_ |= std::uint64_t{LineEndBitsOfSixteen(at)} << sixteen;
        if constexpr (MarksContinuing)
          continuing_ |= std::uint64_t{ContinuingBitsOfSixteen(at)} << sixteen;
      }
      return;
    }
#endif
    for (std::size_t at = from; at < bytes_.size() && at < from + 64; ++at) {
      if (LineEndBit(bytes_[at]) != 0) ends_ |= std::uint64_t{1} << (at - from);
      if (MarksContinuing && (bytes_[at] & 0xC0) == 0x80)
        continuing_ |= std::uint64_t{1} << (at - from);
    }
  }

#if defined(__SSE2__)
  // One bit for each byte among the sixteen at `at` that continues a UTF-8 sequence: as signed
  // bytes, 0x80 to 0xBF are the ones below -64 (0xC0).
  static unsigned ContinuingBitsOfSixteen(const unsigned char* at) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmplt_epi8(sixteen, _mm_set1_epi8(static_cast<char>(0xC0)))));
  }
#endif

  std::span<const unsigned char> bytes_;
  std::size_t marked_ = 0;
  std::uint64_t ends_ = 0;        // bit i: the byte at marked_ + i ends a line
  std::uint64_t continuing_ = 0;  // bit i: the byte at marked_ + i continues a UTF-8 sequence
};

}  // namespace wirdel::dict
