#include "WordOrder.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "StoredWord.h"

namespace {

// Runs this short are cheaper to sort by comparisons than by another radix pass.
constexpr std::size_t InsertionSortBelow = 32;
constexpr unsigned LettersPerKey = 4;

// Negative, zero or positive as `a` comes before, with or after `b`, comparing letter by letter
// through `letterOrder`.
template <typename LetterOrder>
int CompareBy(const LetterOrder& letterOrder, std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char x = letterOrder(static_cast<unsigned char>(a[i]));
    const unsigned char y = letterOrder(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Every letter as one byte of a sort key: 1 + the rank of its upper-case form among all the
// upper-case forms, in their byte order, leaving 0 for "the word has ended" so that a word sorts
// before its continuations. The forms are fewer than 255, as no lower-case letter is one.
class LetterKeys {
 public:
  LetterKeys() {
    std::array<bool, 256> isForm{};
    for (unsigned letter = 0; letter < 256; ++letter) isForm[UpperCase1250(letter)] = true;
    std::array<unsigned char, 256> rank{};
    unsigned char next = 1;
    for (unsigned form = 0; form < 256; ++form) {
      if (isForm[form]) rank[form] = next++;
    }
    for (unsigned letter = 0; letter < 256; ++letter) key_[letter] = rank[UpperCase1250(letter)];
  }

  unsigned char operator()(unsigned char letter) const { return key_[letter]; }

  // The keys of the four letters from `depth` on, the first in the highest byte; 0 past the end.
  std::uint32_t FourAt(std::string_view word, std::size_t depth) const {
    std::uint32_t four = 0;
    for (std::size_t i = depth; i < depth + LettersPerKey; ++i) {
      four = (four << 8) | (i < word.size() ? key_[static_cast<unsigned char>(word[i])] : 0);
    }
    return four;
  }

 private:
  std::array<unsigned char, 256> key_{};
};

// Entries [first, last) share their first `depth` letters. `keyLetter` tells which of the four
// letters held in their keys is the one at `depth`; 0 means the keys are yet to be loaded.
struct Run {
  std::size_t first;
  std::size_t last;
  std::size_t depth;
  unsigned keyLetter;
};

// An in-place MSD radix sort (American flag sort) of the offsets, run by run from an explicit
// stack, so that long shared prefixes cost no call depth. Beside each offset it keeps the keys of
// four letters, so a word is read once every four levels rather than at every level. The first
// letters split the whole list with a byte each instead; the keys are then held for one first
// letter's entries at a time, so they take the memory of the largest first letter's share.
class WordSorter {
 public:
  WordSorter(const unsigned char* bytes, std::span<std::uint32_t> offsets)
      : bytes_(bytes), offsets_(offsets) {}

  void Sort() {
    const std::array<std::size_t, 256> ends = SplitByFirstLetter();
    for (unsigned letter = 1; letter < 256; ++letter) {
      const std::size_t first = ends[letter - 1], last = ends[letter];
      if (last - first < 2) continue;
      keysFrom_ = first;
      keys_.assign(last - first, 0);
      SortRuns({first, last, 1, 0});
    }
  }

 private:
  std::uint32_t& Key(std::size_t index) { return keys_[index - keysFrom_]; }

  void SortRuns(const Run& whole) {
    pending_.push_back(whole);
    while (!pending_.empty()) {
      const Run run = pending_.back();
      pending_.pop_back();
      if (run.last - run.first < InsertionSortBelow) {
        InsertionSort(run);
        continue;
      }
      if (run.keyLetter == 0) LoadKeys(run);
      SplitByLetter(run);
    }
  }

  std::string_view Word(std::size_t index) const { return StoredWordAt(bytes_ + offsets_[index]); }

  void LoadKeys(const Run& run) {
    for (std::size_t i = run.first; i < run.last; ++i) Key(i) = letters_.FourAt(Word(i), run.depth);
  }

  // Where a run's keys hold the letters from its depth on (the letters before those in the
  // keys are the run's shared prefix), the keys order most pairs without reading the words; the
  // words' letters after the keys settle ties. Offsets and keys move together.
  void InsertionSort(const Run& run) {
    const bool keyed = run.keyLetter != 0;
    const std::size_t restFrom = keyed ? run.depth - run.keyLetter + LettersPerKey : run.depth;
    auto after = [&](std::size_t index, std::uint32_t offset, std::uint32_t key) {
      if (keyed && Key(index) != key) return Key(index) > key;
      // Equal keys ending in 0 are of words that ended within them: equal words.
      if (keyed && (key & 0xFF) == 0) return false;
      return CompareBy(letters_, Word(index).substr(restFrom),
                       StoredWordAt(bytes_ + offset).substr(restFrom)) > 0;
    };
    for (std::size_t i = run.first + 1; i < run.last; ++i) {
      const std::uint32_t offset = offsets_[i];
      const std::uint32_t key = Key(i);
      std::size_t j = i;
      for (; j > run.first && after(j - 1, offset, key); --j) {
        offsets_[j] = offsets_[j - 1];
        Key(j) = Key(j - 1);
      }
      offsets_[j] = offset;
      Key(j) = key;
    }
  }

  // Groups the entries by their first letters, each entry's letter kept in a byte beside it
  // while they move; returns where each letter's group ends, for every letter.
  std::array<std::size_t, 256> SplitByFirstLetter() {
    std::vector<unsigned char> firstLetters(offsets_.size());
    for (std::size_t i = 0; i < offsets_.size(); ++i) firstLetters[i] = letters_(Word(i)[0]);
    const Groups groups = Distribute(
        {0, offsets_.size(), 0, 0},
        [&](std::size_t index) -> unsigned char& { return firstLetters[index]; },
        [](unsigned char letter) { return letter; });
    std::array<std::size_t, 256> ends{};
    std::size_t end = 0;
    for (unsigned letter = 0; letter < 256; ++letter) ends[letter] = end += groups.counts[letter];
    return ends;
  }

  // Groups the run by the letter at its depth and queues each group for the next letter. Words
  // ending here are all equal and stay in front, done.
  void SplitByLetter(const Run& run) {
    const unsigned shift = 8 * (LettersPerKey - 1 - run.keyLetter);
    const Groups groups = Distribute(
        run, [this](std::size_t index) -> std::uint32_t& { return Key(index); },
        [shift](std::uint32_t key) { return (key >> shift) & 0xFF; });
    const unsigned nextKeyLetter = (run.keyLetter + 1) % LettersPerKey;
    for (unsigned letter = std::max(groups.lowest, 1u); letter <= groups.highest; ++letter) {
      if (groups.counts[letter] > 1) {
        pending_.push_back({groups.ends[letter] - groups.counts[letter], groups.ends[letter],
                            run.depth + 1, nextKeyLetter});
      }
    }
  }

  // The run's entries grouped by letter: how many each letter has and where its group ends,
  // for the letters from `lowest` to `highest` (all of them when they are one).
  struct Groups {
    std::array<std::size_t, 256> counts{};
    std::array<std::size_t, 256> ends;
    unsigned lowest = 255;
    unsigned highest = 0;
  };

  // Moves every entry of the run into the slots of its letter, following cycles of displaced
  // entries; keyAt(index) is the key that moves with the entry's offset and letterOf(key) its
  // letter. A run deep in the list has few letters, so only those from its lowest to its highest
  // are gone through.
  template <typename KeyAt, typename LetterOf>
  Groups Distribute(const Run& run, KeyAt keyAt, LetterOf letterOf) {
    Groups groups;
    for (std::size_t i = run.first; i < run.last; ++i) {
      const unsigned letter = letterOf(keyAt(i));
      ++groups.counts[letter];
      groups.lowest = std::min(groups.lowest, letter);
      groups.highest = std::max(groups.highest, letter);
    }
    std::array<std::size_t, 256> next;
    std::size_t position = run.first;
    for (unsigned letter = groups.lowest; letter <= groups.highest; ++letter) {
      next[letter] = position;
      position += groups.counts[letter];
      groups.ends[letter] = position;
    }
    if (groups.lowest == groups.highest) return groups;
    for (unsigned letter = groups.lowest; letter <= groups.highest; ++letter) {
      while (next[letter] < groups.ends[letter]) {
        std::uint32_t offset = offsets_[next[letter]];
        auto key = keyAt(next[letter]);
        for (unsigned own = letterOf(key); own != letter; own = letterOf(key)) {
          const std::size_t slot = next[own]++;
          std::swap(offset, offsets_[slot]);
          std::swap(key, keyAt(slot));
        }
        offsets_[next[letter]] = offset;
        keyAt(next[letter]) = key;
        ++next[letter];
      }
    }
    return groups;
  }

  const unsigned char* bytes_;
  std::span<std::uint32_t> offsets_;
  // The keys of the entries from keysFrom_ on.
  std::vector<std::uint32_t> keys_;
  std::size_t keysFrom_ = 0;
  std::vector<Run> pending_;
  LetterKeys letters_;
};

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
  return CompareBy(UpperCase1250, a, b);
}

void SortInWordOrder(const unsigned char* bytes, std::span<std::uint32_t> offsets) {
  WordSorter(bytes, offsets).Sort();
}
