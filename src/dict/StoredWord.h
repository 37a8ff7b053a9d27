// How the word list lays out a word in its one byte buffer: the length, seven bits a byte, low
// bits first, the high bit saying another byte follows (one byte for any real word); then the
// word's bytes. Keeping the length there leaves a bare 32-bit offset per entry.
#pragma once

#include <cstddef>
#include <string_view>

namespace wirdel::dict {

inline std::size_t StoredWordSize(std::string_view word) {
  std::size_t lengthBytes = 1;
  for (std::size_t rest = word.size() >> 7; rest != 0; rest >>= 7) ++lengthBytes;
  return lengthBytes + word.size();
}

// Writes the length of a word of `length` bytes at `at`, which has room for the whole stored word;
// returns where the word's bytes go.
inline unsigned char* StoreWordLength(unsigned char* at, std::size_t length) {
  for (; length >= 0x80; length >>= 7) *at++ = static_cast<unsigned char>(length | 0x80);
  *at++ = static_cast<unsigned char>(length);
  return at;
}

inline std::string_view StoredWordAt(const unsigned char* at) {
  // Every word shorter than 128 bytes, so every real word, has a length of one byte.
  if (*at < 0x80) return {reinterpret_cast<const char*>(at + 1), *at};
  std::size_t length = 0;
  unsigned shift = 0;
  unsigned char byte = 0;
  do {
    byte = *at++;
    length |= static_cast<std::size_t>(byte & 0x7F) << shift;
    shift += 7;
  } while ((byte & 0x80) != 0);
  return {reinterpret_cast<const char*>(at), length};
}

}  // namespace wirdel::dict
