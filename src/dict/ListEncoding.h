// How a word list's text is encoded, decided once per file: by a byte order mark at its start, or
// else by a sample of its bytes from the first one beyond ASCII. The loader decodes every line to
// Windows-1250 from this, so nothing past the loader sees another encoding.
#pragma once

#include <cstddef>
#include <span>

namespace wirdel::dict {

enum class ListEncoding { Windows1250, Utf8, Iso8859_2 };

// A UTF-8 mark is skipped; a UTF-16 one makes the file unreadable, as lines are split on bytes.
enum class ByteOrderMark { None, Utf8, Utf16 };
inline constexpr std::size_t Utf8MarkSize = 3;

// `start` is the file's first bytes, at least the first three where the file has them.
ByteOrderMark ByteOrderMarkAt(std::span<const unsigned char> start);

// The sample is this many bytes from the first byte beyond ASCII, or fewer at the end of the file.
inline constexpr std::size_t EncodingSampleSize = 65536;

// UTF-8 when the sample holds a valid multi-byte sequence and at least 20 valid ones to each
// invalid one (a sequence cut by the sample's end is neither); else ISO-8859-2 when it holds one
// of its ą, ś, ź (B1, B6, BC) and none of Windows-1250's Ś, Ź, ś, ź (8C, 8F, 9C, 9F), which are
// control codes in ISO-8859-2; else Windows-1250.
ListEncoding EncodingOfSample(std::span<const unsigned char> sample);

}  // namespace wirdel::dict
