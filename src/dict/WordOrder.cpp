#include "WordOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <type_traits>
#include <vector>

#include "StoredWord.h"

namespace wirdel::dict {

namespace {

// Runs this short are cheaper to sort by comparisons than by another radix pass.
constexpr std::size_t InsertionSortBelow = 32;
constexpr unsigned LettersPerKey = 4;
// Runs longer than this are split by reading each entry's letter from its word, so that the keys,
// and the room to group a keyed run, stay this many entries' worth however many words share a
// prefix: in Polish a quarter of them begin with "NIE".
constexpr std::size_t KeyedRunLimit = std::size_t{1} << 15;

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

  // The key of the letter at `depth`; 0 past the end.
  unsigned At(std::string_view word, std::size_t depth) const {
    return depth < word.size() ? key_[static_cast<unsigned char>(word[depth])] : 0;
  }

  // The keys of the four letters from `depth` on, the first in the highest byte; 0 past the end.
  std::uint32_t FourAt(std::string_view word, std::size_t depth) const {
    std::uint32_t four = 0;
    if (depth + LettersPerKey <= word.size()) {
      for (std::size_t i = depth; i < depth + LettersPerKey; ++i)
        four = four << 8 | key_[static_cast<unsigned char>(word[i])];
      return four;
    }
    for (std::size_t i = depth; i < depth + LettersPerKey; ++i) four = four << 8 | At(word, i);
    return four;
  }

 private:
  std::array<unsigned char, 256> key_{};
};

const LetterKeys& TheLetterKeys() {
  static const LetterKeys keys;
  return keys;
}

// Entries [first, last) share their first `depth` letters. Once its keys are loaded, a run's
// keys hold its letters from `depth - keyLetter` on: `keyLetter` tells which of the four is the
// one at `depth`. A run with `keyLetter` 0 loads its keys afresh.
struct Run {
  std::size_t first;
  std::size_t last;
  std::size_t depth;
  unsigned keyLetter;

  std::size_t Size() const { return last - first; }
};

// An in-place MSD radix sort (American flag sort) of the offsets, run by run from an explicit
// stack, so that long shared prefixes cost no call depth. Beside each offset of a run it keeps
// the keys of four letters, so a word is read once every four levels rather than at every level,
// and the letters all the run's keys share are passed over in one step. Only runs of at most
// KeyedRunLimit entries have keys, in a window of that size; longer ones are split by reading
// their words, until their parts fit.
class WordSorter {
 public:
  WordSorter(const unsigned char* bytes, std::span<std::uint32_t> offsets)
      : bytes_(bytes),
        offsets_(offsets),
        keys_(std::min(offsets.size(), KeyedRunLimit)),
        scratch_(keys_.size()) {}

  void Sort(std::size_t sharedLetters) {
    pending_.push_back({0, offsets_.size(), sharedLetters, 0});
    while (!pending_.empty()) {
      const Run run = pending_.back();
      pending_.pop_back();
      if (run.Size() < 2) continue;
      if (run.keyLetter == 0) {
        if (run.Size() > KeyedRunLimit) {
          SplitByWordLetter(run);
          continue;
        }
        LoadKeys(run);
      }
      if (run.Size() < InsertionSortBelow) {
        InsertionSort(run);
      } else {
        SplitByKeyLetter(run);
      }
    }
  }

 private:
  std::uint32_t& Key(std::size_t index) { return keys_[index - keysFrom_]; }

  std::string_view WordAt(std::uint32_t offset) const { return StoredWordAt(bytes_ + offset); }

  // The window of keys moves only for a run outside it, and by then no run inside it still needs
  // its keys: runs are taken from the stack depth first, so a run's parts are all done before any
  // run beside it.
  void LoadKeys(const Run& run) {
    if (run.first < keysFrom_ || run.last > keysFrom_ + keys_.size()) keysFrom_ = run.first;
    for (std::size_t i = run.first; i < run.last; ++i)
      Key(i) = letters_.FourAt(WordAt(offsets_[i]), run.depth);
  }

  // The keys order most pairs without reading the words (the letters before those in the keys
  // are the run's shared prefix); the words' letters after the keys settle ties. Offsets and keys
  // move together.
  void InsertionSort(const Run& run) {
    const std::size_t restFrom = run.depth - run.keyLetter + LettersPerKey;
    auto after = [&](std::size_t index, std::uint32_t offset, std::uint32_t key) {
      if (Key(index) != key) return Key(index) > key;
      // Equal keys ending in 0 are of words that ended within them: equal words.
      if ((key & 0xFF) == 0) return false;
      return CompareBy(letters_, WordAt(offsets_[index]).substr(restFrom),
                       WordAt(offset).substr(restFrom)) > 0;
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

  // Passes over the key letters every entry of the run shares, then groups the run by the first
  // letter that differs. When the keys are all alike, the run goes on past them, or is done when
  // its words ended within them (they are then equal).
  void SplitByKeyLetter(Run run) {
    std::uint32_t lowest = Key(run.first), highest = lowest;
    for (std::size_t i = run.first + 1; i < run.last; ++i) {
      lowest = std::min(lowest, Key(i));
      highest = std::max(highest, Key(i));
    }
    const unsigned shared = static_cast<unsigned>(std::countl_zero(lowest ^ highest)) / 8;
    if (shared == LettersPerKey) {
      if ((lowest & 0xFF) != 0)
        pending_.push_back({run.first, run.last, run.depth + LettersPerKey - run.keyLetter, 0});
      return;
    }
    run.depth += shared - run.keyLetter;
    run.keyLetter = shared;
    const unsigned shift = 8 * (LettersPerKey - 1 - shared);
    Split(run, KeyedEntries{*this, shift}, {(lowest >> shift) & 0xFF, (highest >> shift) & 0xFF},
          (shared + 1) % LettersPerKey);
  }

  // A run too long for keys: grouped by its letter at its depth as read from its words, each group
  // then loading its keys or being split so again.
  void SplitByWordLetter(const Run& run) {
    const WordEntries entries{*this, run.depth};
    unsigned lowest = 255, highest = 0;
    for (std::size_t i = run.first; i < run.last; ++i) {
      const unsigned letter = entries.LetterOf(entries.Get(i));
      lowest = std::min(lowest, letter);
      highest = std::max(highest, letter);
    }
    Split(run, entries, {lowest, highest}, 0);
  }

  // An entry moved with the key beside it; its letter is the key's byte at `shift`.
  struct KeyedEntries {
    struct Entry {
      std::uint32_t offset;
      std::uint32_t key;
    };
    WordSorter& sorter;
    unsigned shift;

    unsigned LetterOf(const Entry& entry) const { return (entry.key >> shift) & 0xFF; }
    Entry Get(std::size_t index) const { return {sorter.offsets_[index], sorter.Key(index)}; }
  };

  // An entry that is its offset alone; its letter is read from its word at `depth`.
  struct WordEntries {
    using Entry = std::uint32_t;
    const WordSorter& sorter;
    std::size_t depth;

    unsigned LetterOf(Entry offset) const {
      return sorter.letters_.At(sorter.WordAt(offset), depth);
    }
    Entry Get(std::size_t index) const { return sorter.offsets_[index]; }
    void Set(std::size_t index, Entry offset) const { sorter.offsets_[index] = offset; }
  };

  // The letters a run's entries have at its depth, from the lowest to the highest.
  struct LetterSpan {
    unsigned lowest;
    unsigned highest;
  };

  // A run's groups by letter: the letters it has, in order, and where each letter's group ends.
  struct Groups {
    std::array<unsigned char, 256> letters;
    unsigned count = 0;
    std::array<std::size_t, 256> ends;
  };

  // Groups the run by its letter at `run.depth` and queues each group of two or more for the
  // next letter, whose key is `nextKeyLetter`. Words ending here are all equal and stay in
  // front, done.
  template <typename Entries>
  void Split(const Run& run, const Entries& entries, LetterSpan letters, unsigned nextKeyLetter) {
    const Groups groups = letters.lowest == letters.highest ? OneGroup(run, letters.lowest)
                                                            : Distribute(run, entries, letters);
    std::size_t groupFirst = run.first;
    for (unsigned i = 0; i < groups.count; ++i) {
      const unsigned letter = groups.letters[i];
      if (letter != 0 && groups.ends[letter] - groupFirst > 1)
        pending_.push_back({groupFirst, groups.ends[letter], run.depth + 1, nextKeyLetter});
      groupFirst = groups.ends[letter];
    }
  }

  static Groups OneGroup(const Run& run, unsigned letter) {
    Groups groups;
    groups.letters[groups.count++] = static_cast<unsigned char>(letter);
    groups.ends[letter] = run.last;
    return groups;
  }

  // Moves every entry of the run into the slots of its letter. Only the letters the run has are
  // gone through after counting: deep in the list a run has a few of the many between its lowest
  // and highest.
  template <typename Entries>
  Groups Distribute(const Run& run, const Entries& entries, LetterSpan letters) {
    std::array<std::size_t, 256> counts;
    std::fill(counts.begin() + letters.lowest, counts.begin() + letters.highest + 1, 0);
    for (std::size_t i = run.first; i < run.last; ++i) ++counts[entries.LetterOf(entries.Get(i))];
    Groups groups;
    std::array<std::size_t, 256> next;
    std::size_t position = run.first;
    for (unsigned letter = letters.lowest; letter <= letters.highest; ++letter) {
      if (counts[letter] == 0) continue;
      groups.letters[groups.count++] = static_cast<unsigned char>(letter);
      next[letter] = position;
      position += counts[letter];
      groups.ends[letter] = position;
    }
    if constexpr (std::is_same_v<Entries, KeyedEntries>) {
      ScatterIntoGroups(run, entries, next);
    } else {
      CycleIntoGroups(entries, groups, next);
    }
    return groups;
  }

  // Copies the entries out in the order of their groups, then back: one pass without the cycles'
  // unpredictable branches, affordable for a keyed run, as it is short. `next` holds where each
  // letter's group starts.
  void ScatterIntoGroups(const Run& run, const KeyedEntries& entries,
                         std::array<std::size_t, 256>& next) {
    for (std::size_t i = run.first; i < run.last; ++i) {
      const KeyedEntries::Entry entry = entries.Get(i);
      scratch_[next[entries.LetterOf(entry)]++ - run.first] = entry;
    }
    for (std::size_t i = run.first; i < run.last; ++i) {
      offsets_[i] = scratch_[i - run.first].offset;
      Key(i) = scratch_[i - run.first].key;
    }
  }

  // Moves the entries in place, following cycles of displaced entries: for runs too long for
  // room beside them. `next` holds where each letter's group starts.
  template <typename Entries>
  static void CycleIntoGroups(const Entries& entries, const Groups& groups,
                              std::array<std::size_t, 256>& next) {
    for (unsigned i = 0; i < groups.count; ++i) {
      const unsigned letter = groups.letters[i];
      while (next[letter] < groups.ends[letter]) {
        auto entry = entries.Get(next[letter]);
        for (unsigned own = entries.LetterOf(entry); own != letter; own = entries.LetterOf(entry)) {
          const std::size_t slot = next[own]++;
          const auto displaced = entries.Get(slot);
          entries.Set(slot, entry);
          entry = displaced;
        }
        entries.Set(next[letter]++, entry);
      }
    }
  }

  const unsigned char* bytes_;
  std::span<std::uint32_t> offsets_;
  // The keys of the entries from keysFrom_ on.
  std::vector<std::uint32_t> keys_;
  std::size_t keysFrom_ = 0;
  // Room for a keyed run's entries while they are grouped.
  std::vector<KeyedEntries::Entry> scratch_;
  std::vector<Run> pending_;
  const LetterKeys& letters_ = TheLetterKeys();
};

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
  return CompareBy(UpperCase1250, a, b);
}

void SortInWordOrder(const unsigned char* bytes, std::span<std::uint32_t> offsets,
                     std::size_t sharedLetters) {
  WordSorter(bytes, offsets).Sort(sharedLetters);
}

}  // namespace wirdel::dict
