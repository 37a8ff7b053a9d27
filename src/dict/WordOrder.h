// The word list's one order, shared by sorting and searching so that they always agree: byte
// order of the upper-cased Windows-1250 text, a word before its continuations. Letter case
// therefore never matters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "CodePage1250.h"

namespace wirdel::dict {

// The letter of `word` at `index` as the order sees it.
inline unsigned char UpperLetterAt(std::string_view word, std::size_t index) {
  return UpperCase1250(static_cast<unsigned char>(word[index]));
}

// Negative, zero or positive as `a` comes before, with or after `b`.
int CompareWords(std::string_view a, std::string_view b);

// Sorts the offsets of words laid out in `bytes` as StoredWord.h has it, words that all share
// their first `sharedLetters` letters in the order's eyes, so that the sort begins after them. A
// radix sort: each entry's letters are read once a level instead of once a comparison, and its
// scratch memory stays small however many words share a prefix.
void SortInWordOrder(const unsigned char* bytes, std::span<std::uint32_t> offsets,
                     std::size_t sharedLetters);

}  // namespace wirdel::dict
