#include "WordList.h"

#include <algorithm>
#include <span>

#include "CodePage1250.h"
#include "StoredWord.h"
#include "WordOrder.h"

namespace {

// The first index of `range` where `predicate` turns false, the entries for
// which it holds all coming first.
template <typename Predicate>
std::size_t PartitionPoint(WordList::Range range, Predicate predicate) {
  std::size_t low = range.first, high = range.last;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (predicate(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// Every entry must start at an offset that fits in 32 bits.
constexpr std::size_t MaxBytes = std::size_t{1} << 32;

// The one- and two-letter prefixes in the list's order, each a key: for every first letter, the
// word of that one letter, then its continuations by second letter.
constexpr std::size_t KeysPerFirstLetter = 1 + 256;
constexpr std::size_t PrefixKeyCount = 256 * KeysPerFirstLetter;

std::size_t FirstLetterKey(unsigned char upperLetter) {
  return upperLetter * KeysPerFirstLetter;
}

std::size_t TwoLetterKey(unsigned char upperFirst, unsigned char upperSecond) {
  return FirstLetterKey(upperFirst) + 1 + upperSecond;
}

std::size_t PrefixKey(std::string_view word) {
  const unsigned char first = UpperLetterAt(word, 0);
  return word.size() == 1 ? FirstLetterKey(first) : TwoLetterKey(first, UpperLetterAt(word, 1));
}

}  // namespace

void WordList::Clear() {
  bytes_.Clear();
  offsets_.Clear();
  emptyCount_ = 0;
  prefixStarts_.clear();
}

bool WordList::Add(std::string_view word) {
  return Append(word).has_value();
}

bool WordList::AddUpperCase(std::string_view word) {
  const std::optional<std::span<char>> letters = Append(word);
  if (letters) UpperCase1250InPlace(*letters);
  return letters.has_value();
}

std::optional<std::span<char>> WordList::Append(std::string_view word) {
  prefixStarts_.clear();
  if (word.empty()) {
    ++emptyCount_;
    return std::span<char>();
  }
  const std::size_t size = StoredWordSize(word);
  if (size > MaxBytes - bytes_.Size() || !offsets_.Reserve(1) || !bytes_.Reserve(size)) {
    return std::nullopt;
  }
  *offsets_.Append(1) = static_cast<std::uint32_t>(bytes_.Size());
  unsigned char* stored = bytes_.Append(size);
  StoreWord(stored, word);
  return std::span(reinterpret_cast<char*>(stored) + size - word.size(), word.size());
}

std::string_view WordList::operator[](std::size_t index) const {
  if (index < emptyCount_) return {};
  return NonEmpty(index - emptyCount_);
}

std::string_view WordList::NonEmpty(std::size_t index) const {
  return StoredWordAt(bytes_.Data() + offsets_[index]);
}

void WordList::Sort() {
  SortInWordOrder(bytes_.Data(), std::span(offsets_.Data(), offsets_.Size()));
  IndexPrefixes();
}

// One binary search per prefix key present, each finding where the entries of that key end.
void WordList::IndexPrefixes() {
  prefixStarts_.assign(PrefixKeyCount + 1, 0);
  const std::size_t count = offsets_.Size();
  std::size_t key = 0;
  for (std::size_t at = 0; at < count;) {
    const std::size_t runKey = PrefixKey(NonEmpty(at));
    for (; key <= runKey; ++key) prefixStarts_[key] = static_cast<std::uint32_t>(at);
    at = PartitionPoint({at, count},
                        [&](std::size_t index) { return PrefixKey(NonEmpty(index)) <= runKey; });
  }
  for (; key <= PrefixKeyCount; ++key) prefixStarts_[key] = static_cast<std::uint32_t>(count);
}

// The entries of `within` whose prefix keys are from `firstKey` up to, not including, `lastKey`.
WordList::Range WordList::KeyBlock(std::size_t firstKey, std::size_t lastKey, Range within) const {
  const std::size_t first = std::max(within.first, emptyCount_ + prefixStarts_[firstKey]);
  const std::size_t last = std::min(within.last, emptyCount_ + prefixStarts_[lastKey]);
  return {first, std::max(first, last)};
}

bool WordList::Contains(std::string_view word) const {
  std::size_t low = 0;
  std::size_t high = Count();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = CompareWords((*this)[middle], word);
    if (order == 0) return true;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

WordList::Range WordList::Narrow(Range within, std::size_t depth, char letter) const {
  const unsigned char wanted = UpperCase1250(static_cast<unsigned char>(letter));
  if (depth < 2 && !within.Empty() && !prefixStarts_.empty()) {
    if (depth == 0) {
      const std::size_t key = FirstLetterKey(wanted);
      return KeyBlock(key, key + KeysPerFirstLetter, within);
    }
    const std::size_t key = TwoLetterKey(UpperLetterAt((*this)[within.first], 0), wanted);
    return KeyBlock(key, key + 1, within);
  }
  // Entries of exactly `depth` letters sort first; then by the letter at `depth`.
  auto letterAt = [&](std::size_t index) {
    const std::string_view word = (*this)[index];
    return word.size() <= depth ? -1 : int{UpperLetterAt(word, depth)};
  };
  // Halves the range until an entry has the letter, then finds the ends on either side of it.
  std::size_t low = within.first, high = within.last;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int found = letterAt(middle);
    if (found < wanted) {
      low = middle + 1;
    } else if (found > wanted) {
      high = middle;
    } else {
      return {
          PartitionPoint({low, middle}, [&](std::size_t i) { return letterAt(i) < wanted; }),
          PartitionPoint({middle + 1, high}, [&](std::size_t i) { return letterAt(i) <= wanted; })};
    }
  }
  return {low, low};
}

bool WordList::StartsExactly(Range range, std::size_t depth) const {
  return !range.Empty() && (*this)[range.first].size() == depth;
}
