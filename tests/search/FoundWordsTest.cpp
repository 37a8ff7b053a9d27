#include "FoundWords.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using namespace wirdel::search;

namespace {

// Texts that differ in one letter, in length, or in letters above 0x7F must all be told apart,
// also once the table has grown several times over.
TEST(FoundWords, FindsEveryTextAddedAndNoOtherInTheOrderAdded) {
  std::mt19937 random(3);
  std::set<std::string> added;
  std::vector<std::string> order;
  FoundWords found;
  while (order.size() < 3000) {
    std::string text(1 + random() % 8, ' ');
    for (char& letter : text) letter = "AB\xA5\xB9\xA3\xA3"[random() % 6];
    ASSERT_EQ(found.Contains(text), added.contains(text)) << text;
    if (added.contains(text)) continue;
    BoardPath path;
    path.Push(static_cast<int>(order.size() % 25));
    found.Add({text, path});
    added.insert(text);
    order.push_back(text);
  }
  EXPECT_FALSE(found.Contains(""));
  EXPECT_FALSE(found.Contains("ABABABABA"));
  const std::vector<ListedWord> taken = found.Take();
  ASSERT_EQ(taken.size(), order.size());
  for (std::size_t index = 0; index < order.size(); ++index) {
    EXPECT_EQ(taken[index].text, order[index]);
    EXPECT_EQ(taken[index].path.End(), static_cast<int>(index % 25));
  }
  EXPECT_FALSE(found.Contains(order.front()));
  EXPECT_TRUE(found.Take().empty());
}

}  // namespace
