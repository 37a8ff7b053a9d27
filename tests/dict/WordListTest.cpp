#include "WordList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "CodePage1250.h"

using namespace wirdel::dict;

namespace {

std::string Upper(std::string word) {
  CopyUpperCase1250(word, word.data());
  return word;
}

std::vector<std::string> Entries(const WordList& list) {
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < list.Count(); ++i) entries.emplace_back(list[i]);
  return entries;
}

WordList SortedList(const std::vector<std::string>& words) {
  WordList list;
  for (const std::string& word : words) EXPECT_TRUE(list.AddUpperCase(word));
  EXPECT_TRUE(list.Sort());
  return list;
}

// Windows-1250 bytes of łódź, ŁÓDŹ, żółw and ŻÓŁW.
const std::string Lodz = "\xB3\xF3\x64\x9F";
const std::string LodzUpper = "\xA3\xD3\x44\x8F";
const std::string Turtle = "\xBF\xF3\xB3w";
const std::string TurtleUpper = "\xAF\xD3\xA3W";

// Words are stored upper-cased and found in any case. Ł (A3) sorts after Z (5A) and Ż (AF) after
// Ł: the order is that of the upper-case bytes.
TEST(WordList, SortsAndFindsIgnoringCase) {
  const WordList list = SortedList({Turtle, "kot", "KOTY", "Ko", Lodz, "zebra", "abc"});
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"ABC", "KO", "KOT", "KOTY", "ZEBRA", LodzUpper,
                                                     TurtleUpper}));
  for (const std::string& word :
       std::vector<std::string>{"KOT", "kot", "kOtY", "ko", LodzUpper, TurtleUpper}) {
    EXPECT_TRUE(list.Contains(word)) << word;
  }
  for (const char* word : {"K", "KOTE", "ZEBRY", "", "\xA3\xD3"}) {
    EXPECT_FALSE(list.Contains(word)) << word;
  }
}

TEST(WordList, KeepsDuplicatesAndCountsEmptyEntriesFirst) {
  WordList list;
  for (const char* word : {"kot", "", "KOT", "a", ""}) ASSERT_TRUE(list.AddUpperCase(word));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"", "", "KOT", "KOT", "A"}));
  ASSERT_TRUE(list.Sort());
  ASSERT_EQ(list.Count(), 5u);
  EXPECT_EQ(list[0], "");
  EXPECT_EQ(list[1], "");
  EXPECT_EQ(list[2], "A");
  EXPECT_EQ(Upper(std::string(list[3])), "KOT");
  EXPECT_EQ(Upper(std::string(list[4])), "KOT");
  EXPECT_TRUE(list.Contains(""));
  EXPECT_TRUE(list.StartsExactly(list.All(), 0));

  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_FALSE(list.Contains(""));
  EXPECT_FALSE(list.StartsExactly(list.All(), 0));
}

TEST(WordList, NarrowsByPrefixOneLetterAtATime) {
  const WordList list = SortedList({"", "KOT", "KOTY", "KOC", "KRET", "LAS", "KOTEK"});
  WordList::Range range = list.All();
  range = list.Narrow(range, 0, 'k');
  EXPECT_EQ(range.last - range.first, 5u);
  EXPECT_FALSE(list.StartsExactly(range, 1));
  range = list.Narrow(range, 1, 'O');
  range = list.Narrow(range, 2, 'T');
  EXPECT_EQ(range.last - range.first, 3u);
  EXPECT_TRUE(list.StartsExactly(range, 3));
  EXPECT_EQ(list[range.first], "KOT");
  const WordList::Range kote = list.Narrow(range, 3, 'E');
  EXPECT_EQ(kote.last - kote.first, 1u);
  EXPECT_FALSE(list.StartsExactly(kote, 4));
  EXPECT_TRUE(list.Narrow(kote, 4, 'A').Empty());
  EXPECT_TRUE(list.Narrow(list.All(), 0, 'X').Empty());
}

// Words from a few stems, so that many share long prefixes and runs go deep, in mixed case, with
// some long enough to need two length bytes.
std::vector<std::string> RandomWords(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  const std::string letters = "aAbBzZ\xB3\xA3\xBF\xAF\xB9\xA5 \x01\xFF";
  std::vector<std::string> stems;
  for (int i = 0; i < 40; ++i) {
    std::string stem;
    const std::size_t length = random() % 9;
    for (std::size_t j = 0; j < length; ++j) stem += letters[random() % letters.size()];
    stems.push_back(stem);
  }
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word = stems[random() % stems.size()];
    const std::size_t tail = random() % 10 == 0 ? random() % 300 : random() % 6;
    for (std::size_t j = 0; j < tail; ++j) word += letters[random() % letters.size()];
    words.push_back(word);
  }
  return words;
}

// Many words in a few groups of one long shared prefix, so that the sort splits groups too long
// for its keys by reading the words, at several depths and one group after another.
std::vector<std::string> WordsSharingLongPrefixes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<std::string> prefixes = {"nie", "NIE", "nIe"};
  const std::string fourth = "pPzZ";
  const std::string letters = "aAbB\xB3\xA3";
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word = prefixes[random() % prefixes.size()] + fourth[random() % fourth.size()];
    const std::size_t tail = random() % 7;
    for (std::size_t j = 0; j < tail; ++j) word += letters[random() % letters.size()];
    words.push_back(word);
  }
  return words;
}

// The radix sort against the plain definition of the order: upper-cased, byte by byte.
TEST(WordList, SortsLikeComparingUpperCaseBytes) {
  for (const std::vector<std::string>& words :
       {RandomWords(30000, 3), WordsSharingLongPrefixes(300000, 4)}) {
    const WordList list = SortedList(words);
    std::vector<std::string> expected;
    for (const std::string& word : words) expected.push_back(Upper(word));
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(
          a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
          });
    });
    std::vector<std::string> sorted;
    for (std::string entry : Entries(list)) sorted.push_back(Upper(entry));
    ASSERT_EQ(sorted, expected);
    for (std::size_t i = 0; i < words.size(); i += 97) EXPECT_TRUE(list.Contains(words[i])) << i;
  }
}

// Sorting makes an index that a word added later would miss: the list goes back to the order
// added until sorted again.
TEST(WordList, AddingAfterSortingKeepsTheOrderAddedUntilSortedAgain) {
  WordList list = SortedList({"kot", "as", ""});
  ASSERT_TRUE(list.AddUpperCase("bez"));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"", "KOT", "AS", "BEZ"}));
  ASSERT_TRUE(list.Sort());
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"", "AS", "BEZ", "KOT"}));
  // An empty entry comes first either way, so the list stays sorted.
  ASSERT_TRUE(list.AddUpperCase(""));
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"", "", "AS", "BEZ", "KOT"}));
  const WordList::Range b = list.Narrow(list.All(), 0, 'b');
  EXPECT_EQ(list[b.first], "BEZ");
  EXPECT_EQ(b.last - b.first, 1u);
  EXPECT_TRUE(list.Contains("BEZ"));
}

// The entries of `within` that go on from `prefix`.
std::vector<std::string> ByHand(const std::vector<std::string>& entries, const std::string& prefix,
                                WordList::Range within) {
  std::vector<std::string> kept;
  for (std::size_t i = within.first; i < within.last; ++i) {
    if (entries[i].size() >= prefix.size() &&
        Upper(entries[i].substr(0, prefix.size())) == Upper(prefix))
      kept.push_back(entries[i]);
  }
  return kept;
}

// The first letters are looked up in a tree, the others binary searched: every one- and
// two-letter prefix, also within a part of its range, against picking the entries by hand.
TEST(WordList, NarrowsTheFirstTwoLettersAsItsEntriesHaveThem) {
  std::vector<std::string> words = RandomWords(3000, 5);
  words.insert(words.end(), {"", "", "a", "A", "ab", "b", Lodz, LodzUpper});
  const WordList list = SortedList(words);
  const std::vector<std::string> entries = Entries(list);
  auto inRange = [&](WordList::Range range) {
    return std::vector<std::string>(entries.begin() + std::ptrdiff_t(range.first),
                                    entries.begin() + std::ptrdiff_t(range.last));
  };
  for (unsigned first = 0; first < 256; ++first) {
    const std::string one(1, char(first));
    const WordList::Range ones = list.Narrow(list.All(), 0, one[0]);
    ASSERT_EQ(inRange(ones), ByHand(entries, one, list.All())) << first;
    if (ones.Empty()) continue;
    for (unsigned second = 0; second < 256; ++second) {
      const std::string two = one + char(second);
      for (const WordList::Range within : {ones, WordList::Range{ones.first + 1, ones.last}}) {
        const WordList::Range twos = list.Narrow(within, 1, two[1]);
        ASSERT_EQ(inRange(twos), ByHand(entries, two, within)) << first << " " << second;
      }
    }
  }
}

// The widest node there can be: a prefix followed by every byte but NUL, in both cases, so that
// its children reach far into its index and letters alternate with other bytes among them. The
// fifth level keeps its children otherwise, as letters counted, so a node there is tried too, and
// a node beside it whose children are the alphabet's letters only, in both cases, some words
// themselves.
TEST(WordList, NarrowsANodeWithEveryByteAfterIt) {
  const std::string alphabet =
      "abcdefghijklmnopqrstuvwxyz\x9C\x9F\xB3\xB9\xBF\xE6\xEA\xF1\xF3"
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8C\x8F\xA3\xA5\xAF\xC6\xCA\xD1\xD3";
  struct Case {
    std::string prefix;
    std::string beside;
  };
  for (const Case& node : {Case{"k", "l"}, Case{"kotek", "kotel"}}) {
    std::vector<std::string> words{node.beside};
    for (unsigned byte = 1; byte < 256; ++byte) words.push_back(node.prefix + char(byte));
    for (std::size_t at = 0; at < alphabet.size(); at += 2)
      words.push_back(node.beside + alphabet[at] + (at % 3 == 0 ? "" : "a"));
    const WordList list = SortedList(words);
    const std::vector<std::string> entries = Entries(list);
    for (const std::string& parent : {node.prefix, node.beside}) {
      WordList::Range within = list.All();
      for (std::size_t depth = 0; depth < parent.size(); ++depth)
        within = list.Narrow(within, depth, parent[depth]);
      for (unsigned byte = 0; byte < 256; ++byte) {
        const std::string prefix = parent + char(byte);
        const WordList::Range range = list.Narrow(within, parent.size(), prefix.back());
        ASSERT_EQ(std::vector<std::string>(entries.begin() + std::ptrdiff_t(range.first),
                                           entries.begin() + std::ptrdiff_t(range.last)),
                  ByHand(entries, prefix, list.All()))
            << prefix;
        if (range.Empty()) continue;
        ASSERT_EQ(list.StartsExactly(range, prefix.size()),
                  Upper(entries[range.first]) == Upper(prefix))
            << prefix;
      }
    }
  }
}

// Prefixes of the words themselves and of random letters, narrowed a letter at a time through
// the tree's levels and past them, with and without a word of each prefix's exact length.
TEST(WordList, NarrowsLongPrefixesAsItsEntriesHaveThem) {
  std::vector<std::string> words = RandomWords(5000, 7);
  words.insert(words.end(), {"", "a", "ab", "abc", "abcd", "ABCDE", "abcdef", "abcdz", "b"});
  const WordList list = SortedList(words);
  const std::vector<std::string> entries = Entries(list);
  std::mt19937 random(8);
  const std::string letters = "aAbBzZ\xB3\xA3\xBF\xAF\xB9\xA5 \x01\xFF";
  for (std::size_t n = 0; n < 600; ++n) {
    std::string prefix = n < words.size() ? words[n * 7 % words.size()] : "";
    if (n % 3 == 0) prefix += letters[random() % letters.size()];
    WordList::Range range = list.All();
    for (std::size_t depth = 0; depth < std::min<std::size_t>(prefix.size(), 8); ++depth) {
      range = list.Narrow(range, depth, prefix[depth]);
      const std::string narrowed = prefix.substr(0, depth + 1);
      std::vector<std::string> got(
          entries.begin() + std::ptrdiff_t(range.first),
          entries.begin() + std::ptrdiff_t(std::max(range.first, range.last)));
      ASSERT_EQ(got, ByHand(entries, narrowed, list.All())) << n << " " << depth;
      if (range.Empty()) break;
      ASSERT_EQ(list.StartsExactly(range, depth + 1),
                Upper(entries[range.first]) == Upper(narrowed));
    }
  }
}

}  // namespace
