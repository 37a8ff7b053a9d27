// The bytes of a text that continue a UTF-8 sequence (10xxxxxx), a bit each, counted one by one:
// what the line-end marks and the glance on UTF-8 lines are checked against.
#pragma once

#include <cstdint>
#include <string_view>

namespace wirdel::support {

// Of the first 64 bytes of `text`.
inline std::uint64_t ContinuingBitsOf(std::string_view text) {
  std::uint64_t bits = 0;
  for (std::size_t at = 0; at < text.size() && at < 64; ++at)
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) bits |= std::uint64_t{1} << at;
  return bits;
}

}  // namespace wirdel::support
