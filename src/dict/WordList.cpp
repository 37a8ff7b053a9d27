#include "WordList.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "CodePage1250.h"
#include "StoredWord.h"
#include "WordOrder.h"

namespace wirdel::dict {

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

// Every entry must start at an offset that fits in 32 bits (64-bit arithmetic, as size_t may
// have only 32).
constexpr std::uint64_t MaxBytes = std::uint64_t{1} << 32;

// The one- and two-letter prefixes in the list's order, each a key: for every first letter, the
// word of that one letter, then its continuations by second letter.
constexpr std::size_t KeysPerFirstLetter = 1 + 256;
constexpr std::size_t PrefixKeyCount = 256 * KeysPerFirstLetter;

std::size_t FirstLetterKey(unsigned char upperLetter) {
  return upperLetter * KeysPerFirstLetter;
}

bool IsOneLetterKey(std::size_t key) {
  return key % KeysPerFirstLetter == 0;
}

std::size_t TwoLetterKey(unsigned char upperFirst, unsigned char upperSecond) {
  return FirstLetterKey(upperFirst) + 1 + upperSecond;
}

std::size_t PrefixKey(std::string_view word) {
  const unsigned char first = UpperLetterAt(word, 0);
  return word.size() == 1 ? FirstLetterKey(first) : TwoLetterKey(first, UpperLetterAt(word, 1));
}

const unsigned char* AfterStoredWord(std::string_view word) {
  return reinterpret_cast<const unsigned char*>(word.data()) + word.size();
}

// Calls visit(offset, word) for every word stored in `bytes`, in the order they were added.
template <typename Visit>
void ForEachStoredWord(const GrowingArray<unsigned char>& bytes, Visit visit) {
  const unsigned char* const begin = bytes.Data();
  for (const unsigned char* at = begin; at < begin + bytes.Size();) {
    const std::string_view word = StoredWordAt(at);
    visit(static_cast<std::uint32_t>(at - begin), word);
    at = AfterStoredWord(word);
  }
}

}  // namespace

void WordList::Clear() {
  bytes_.Clear();
  wordCount_ = 0;
  offsets_.Clear();
  emptyCount_ = 0;
  tree_.Clear();
}

bool WordList::AddUpperCase(std::string_view word) {
  const std::optional<char*> letters = Append(word);
  if (letters) CopyUpperCase1250(word, *letters);
  return letters.has_value();
}

std::optional<char*> WordList::Append(std::string_view word) {
  // Empty entries come first whether sorted or not; the tree's entry numbers move on by one, so
  // narrowing goes without it until sorted again.
  if (word.empty()) {
    ++emptyCount_;
    tree_.Clear();
    return nullptr;
  }
  const std::size_t size = StoredWordSize(word);
  if (size > MaxBytes - bytes_.Size() || !bytes_.Reserve(size)) return std::nullopt;
  // Whatever the list was, its order is now the order added.
  tree_.Clear();
  offsets_.Clear();
  ++wordCount_;
  return reinterpret_cast<char*>(StoreWordLength(bytes_.Append(size), word.size()));
}

bool WordList::TakeOver(WordList& other) {
  // The larger buffer stays where it is and the smaller one's bytes are copied to its end.
  const bool keepOwn = bytes_.Size() >= other.bytes_.Size();
  GrowingArray<unsigned char>& larger = keepOwn ? bytes_ : other.bytes_;
  const GrowingArray<unsigned char>& smaller = keepOwn ? other.bytes_ : bytes_;
  if (smaller.Size() > MaxBytes - larger.Size() || !larger.Reserve(smaller.Size())) return false;
  std::copy_n(smaller.Data(), smaller.Size(), larger.Append(smaller.Size()));
  if (!keepOwn) std::swap(bytes_, other.bytes_);
  wordCount_ += other.wordCount_;
  emptyCount_ += other.emptyCount_;
  offsets_.Clear();
  tree_.Clear();
  other.Clear();
  return true;
}

std::string_view WordList::operator[](std::size_t index) const {
  if (index < emptyCount_) return {};
  return NonEmpty(index - emptyCount_);
}

std::string_view WordList::NonEmpty(std::size_t index) const {
  if (HasOffsets()) return StoredWordAt(bytes_.Data() + offsets_[index]);
  const unsigned char* at = bytes_.Data();
  for (; index > 0; --index) at = AfterStoredWord(StoredWordAt(at));
  return StoredWordAt(at);
}

bool WordList::Sort() {
  {
    const std::optional<std::vector<std::uint32_t>> groupStarts = GroupByPrefix();
    if (!groupStarts) return false;
    for (std::size_t key = 0; key < PrefixKeyCount; ++key) {
      const std::size_t start = (*groupStarts)[key], end = (*groupStarts)[key + 1];
      // A one-letter key's entries are all the same word; a two-letter key's share two letters.
      if (!IsOneLetterKey(key) && end - start > 1)
        SortInWordOrder(bytes_.Data(), std::span(offsets_.Data() + start, end - start), 2);
    }
  }
  // Made once the group bounds are gone, so that the two never take room together.
  tree_.Build(*this);
  return true;
}

// A counting sort by prefix key, read straight from the words in the order they were added, as
// each carries its length. The offsets are made here, once the words are all in, so that they
// take their exact room and loading holds nothing but the words. Returns where each key's
// entries start, none when there is no memory for the offsets.
std::optional<std::vector<std::uint32_t>> WordList::GroupByPrefix() {
  bytes_.ShrinkToFit();
  offsets_.Clear();
  if (!offsets_.Reserve(wordCount_)) return std::nullopt;
  offsets_.Append(wordCount_);
  // Counted two places up and summed, each key's slot one up holds where its entries start;
  // placing an entry moves that on, so that it ends where the next key's entries start.
  std::vector<std::uint32_t> starts(PrefixKeyCount + 2, 0);
  ForEachStoredWord(bytes_,
                    [&](std::uint32_t, std::string_view word) { ++starts[PrefixKey(word) + 2]; });
  for (std::size_t key = 1; key < starts.size(); ++key) starts[key] += starts[key - 1];
  ForEachStoredWord(bytes_, [&](std::uint32_t offset, std::string_view word) {
    offsets_[starts[PrefixKey(word) + 1]++] = offset;
  });
  starts.pop_back();
  return starts;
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

WordList::Range WordList::NarrowBySearch(Range within, std::size_t depth,
                                         unsigned char wanted) const {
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

}  // namespace wirdel::dict
