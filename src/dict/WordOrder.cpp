#include "WordOrder.h"

#include <array>
#include <vector>

#include "StoredWord.h"

namespace {

// Runs this short are cheaper to sort by comparisons than by another radix pass.
constexpr std::size_t kInsertionSortBelow = 32;
// The radix of a word at a letter position: 0 when it has ended before it, which sorts it
// before its continuations, otherwise 1 + the upper-cased letter.
constexpr std::size_t kKeyCount = 257;

std::uint16_t KeyAt(std::string_view word, std::size_t depth) {
  return depth < word.size() ? static_cast<std::uint16_t>(1 + UpperLetterAt(word, depth)) : 0;
}

// Entries [first, last) share their first `depth` letters, upper-cased.
struct Run {
  std::size_t first;
  std::size_t last;
  std::size_t depth;
};

// An in-place MSD radix sort (American flag sort) of the offsets, run by run from an explicit
// stack, so that long shared prefixes cost no call depth.
class WordSorter {
 public:
  WordSorter(const unsigned char* bytes, std::span<std::uint32_t> offsets)
      : bytes_(bytes), offsets_(offsets), keys_(offsets.size()) {}

  void Sort() {
    pending_.push_back({0, offsets_.size(), 0});
    while (!pending_.empty()) {
      const Run run = pending_.back();
      pending_.pop_back();
      if (run.last - run.first < kInsertionSortBelow) {
        InsertionSort(run);
      } else {
        SplitByKey(run);
      }
    }
  }

 private:
  std::string_view Word(std::size_t index) const { return StoredWordAt(bytes_ + offsets_[index]); }

  void InsertionSort(const Run& run) {
    for (std::size_t i = run.first + 1; i < run.last; ++i) {
      const std::uint32_t moving = offsets_[i];
      const std::string_view rest = StoredWordAt(bytes_ + moving).substr(run.depth);
      std::size_t j = i;
      for (; j > run.first && CompareWords(Word(j - 1).substr(run.depth), rest) > 0; --j) {
        offsets_[j] = offsets_[j - 1];
      }
      offsets_[j] = moving;
    }
  }

  // Groups the run by the letter at its depth and queues each group for the next letter. Words
  // ending here are all equal and stay in front, done.
  void SplitByKey(const Run& run) {
    std::array<std::size_t, kKeyCount> counts{};
    for (std::size_t i = run.first; i < run.last; ++i) {
      keys_[i] = KeyAt(Word(i), run.depth);
      ++counts[keys_[i]];
    }
    const std::size_t length = run.last - run.first;
    if (counts[keys_[run.first]] == length) {
      if (keys_[run.first] != 0) pending_.push_back({run.first, run.last, run.depth + 1});
      return;
    }
    std::array<std::size_t, kKeyCount> next{};
    std::array<std::size_t, kKeyCount> end{};
    std::size_t position = run.first;
    for (std::size_t key = 0; key < kKeyCount; ++key) {
      next[key] = position;
      position += counts[key];
      end[key] = position;
    }
    Permute(next, end);
    for (std::size_t key = 1; key < kKeyCount; ++key) {
      if (counts[key] > 1) pending_.push_back({end[key] - counts[key], end[key], run.depth + 1});
    }
  }

  // Moves every entry into the slot range of its key, following cycles of displaced entries.
  void Permute(std::array<std::size_t, kKeyCount>& next,
               const std::array<std::size_t, kKeyCount>& end) {
    for (std::size_t key = 0; key < kKeyCount; ++key) {
      while (next[key] < end[key]) {
        std::uint32_t offset = offsets_[next[key]];
        std::uint16_t offsetKey = keys_[next[key]];
        while (offsetKey != key) {
          const std::size_t slot = next[offsetKey]++;
          std::swap(offset, offsets_[slot]);
          std::swap(offsetKey, keys_[slot]);
        }
        offsets_[next[key]] = offset;
        keys_[next[key]] = offsetKey;
        ++next[key];
      }
    }
  }

  const unsigned char* bytes_;
  std::span<std::uint32_t> offsets_;
  std::vector<std::uint16_t> keys_;
  std::vector<Run> pending_;
};

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = UpperLetterAt(a, i);
    const unsigned char y = UpperLetterAt(b, i);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void SortInWordOrder(const unsigned char* bytes, std::span<std::uint32_t> offsets) {
  WordSorter(bytes, offsets).Sort();
}
