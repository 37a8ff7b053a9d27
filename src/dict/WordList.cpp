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
  tree_.Clear();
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
  tree_.Clear();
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
  tree_.Build(*this);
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
  // The tree's last level has no letters after it.
  if (within.node != NoNode && depth < PrefixTree::Depth && tree_.HasLength(within.node, depth) &&
      tree_[within.node].first == within.first && tree_[within.node].last == within.last) {
    const std::optional<std::uint32_t> child = tree_.Child(within.node, wanted);
    if (!child) return {within.last, within.last};
    return {tree_[*child].first, tree_[*child].last, *child};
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
