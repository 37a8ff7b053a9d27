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

}  // namespace

void WordList::Clear() {
  bytes_.Clear();
  offsets_.Clear();
  emptyCount_ = 0;
}

bool WordList::Add(std::string_view word) {
  if (word.empty()) {
    ++emptyCount_;
    return true;
  }
  const std::size_t size = StoredWordSize(word);
  if (size > MaxBytes - bytes_.Size() || !offsets_.Reserve(1) || !bytes_.Reserve(size)) {
    return false;
  }
  *offsets_.Append(1) = static_cast<std::uint32_t>(bytes_.Size());
  StoreWord(bytes_.Append(size), word);
  return true;
}

std::string_view WordList::operator[](std::size_t index) const {
  if (index < emptyCount_) return {};
  return StoredWordAt(bytes_.Data() + offsets_[index - emptyCount_]);
}

void WordList::Sort() {
  SortInWordOrder(bytes_.Data(), std::span(offsets_.Data(), offsets_.Size()));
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
  // Entries of exactly `depth` letters sort first; then by the letter at `depth`.
  auto before = [&](std::size_t index) {
    const std::string_view word = (*this)[index];
    return word.size() <= depth || UpperLetterAt(word, depth) < wanted;
  };
  auto notAfter = [&](std::size_t index) {
    const std::string_view word = (*this)[index];
    return word.size() <= depth || UpperLetterAt(word, depth) <= wanted;
  };
  return {PartitionPoint(within, before), PartitionPoint(within, notAfter)};
}

bool WordList::StartsExactly(Range range, std::size_t depth) const {
  return !range.Empty() && (*this)[range.first].size() == depth;
}
