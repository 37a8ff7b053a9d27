#include "FewWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodePage1250.h"
#include "TestBoards.h"

using namespace wirdel::dict;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

// Every run of few entries the walk can meet, past the tree and within it, narrowed along each
// word and its near misses by every letter, lower case too and above 0x7F, gives the entries the
// word list's own narrowing gives, however deep in the run it began. The list holds words that
// are prefixes of others, a word twice, and an empty entry.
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
  // The entries of `letter` in the run's part, the part empty when none has it next.
  auto narrow = [](const FewWords& few, FewWords::Part part, std::size_t depth, char letter) {
    FewWords::NextLetters next;
    const std::size_t count = few.LettersAt(part, depth, next);
    const unsigned char upper = UpperCase1250(static_cast<unsigned char>(letter));
    for (std::size_t at = 0; at < count; ++at)
      if (next[at].letter == upper) return next[at].part;
    return FewWords::Part{};
  };
  for (const std::string& text : texts) {
    WordList::Range range = list.All();
    for (std::size_t start = 0; start <= text.size() && !range.Empty(); ++start) {
      if (range.last - range.first <= FewWords::Most) {
        const FewWords few(list, range);
        FewWords::Part part = few.All();
        WordList::Range expectedPart = range;
        for (std::size_t depth = start; depth <= text.size(); ++depth) {
          for (const char letter : letters) {
            const WordList::Range expected = list.Narrow(expectedPart, depth, letter);
            const FewWords::Part narrowed = narrow(few, part, depth, letter);
            ASSERT_EQ(narrowed.Empty(), expected.Empty())
                << text << " " << start << " " << depth << " " << letter;
            if (!expected.Empty()) {
              EXPECT_EQ(few.Entry(narrowed.first), expected.first) << text << " " << depth;
              EXPECT_EQ(few.Entry(narrowed.last), expected.last) << text << " " << depth;
              EXPECT_EQ(few.Length(narrowed.first), list[expected.first].size());
            }
            ++compared;
          }
          if (depth == text.size()) break;
          part = narrow(few, part, depth, text[depth]);
          expectedPart = list.Narrow(expectedPart, depth, text[depth]);
        }
      }
      if (start < text.size()) range = list.Narrow(range, start, text[start]);
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace
