#include "FewWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestBoards.h"

using namespace wirdel::dict;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

// Every run of few entries the walk can meet, past the tree and within it, narrowed by every
// letter, lower case too and above 0x7F, gives the entries the word list's own narrowing gives.
// The list holds words that are prefixes of others, a word twice, and an empty entry.
TEST(FewWords, NarrowsAsTheWordListDoes) {
  const std::vector<std::string> texts = {
      "",          "KOT",        "KOTA",          "KOTAMI",          "KOTEK",
      "KOTEK",     "KOTKA",      "KOTY",          "KOTYLION",        "KO\xA3O",
      "KO\xA3OWY", "KO\xA3YSKA", "ABAKUS",        "ABAKUSY",         "ABAKUSOWI",
      "ABAKUSOWY", "ABAKU\xA6",  "\xAF\xD3\xA3W", "\xAF\xD3\xA3WIK", "\xAF\xD3\xA3WIKA",
      "ZEBRA"};
  const WordList list = SortedWords(texts);
  const std::string letters =
      "AIKLOSTUWY\xA3\xA6\xAF\xD3"
      "akouwy\xB3\xBF";
  int compared = 0;
  // Narrows down letter by letter along each word and its near misses, comparing at each step.
  for (const std::string& text : texts) {
    WordList::Range range = list.All();
    for (std::size_t depth = 0; depth <= text.size() && !range.Empty(); ++depth) {
      if (range.last - range.first <= FewWords::Most) {
        const FewWords few(list, range, depth);
        for (const char letter : letters) {
          const WordList::Range expected = list.Narrow(range, depth, letter);
          const WordList::Range narrowed = few.Narrow(letter);
          ASSERT_EQ(narrowed.Empty(), expected.Empty()) << text << " " << depth << " " << letter;
          if (!expected.Empty()) {
            EXPECT_EQ(narrowed.first, expected.first) << text << " " << depth << " " << letter;
            EXPECT_EQ(narrowed.last, expected.last) << text << " " << depth << " " << letter;
          }
          ++compared;
        }
      }
      if (depth < text.size()) range = list.Narrow(range, depth, text[depth]);
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
