#include "FoundWords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <set>
#include <vector>

using namespace wirdel::search;

namespace {

// Entries close together (a board's words lie near each other in the list), far apart, and at
// both ends of the range must all be told apart, also once the table has grown several times
// over.
TEST(FoundWords, FindsEveryEntryAddedAndNoOtherInTheOrderAdded) {
  std::mt19937_64 random(3);
  std::set<std::size_t> added;
  std::vector<std::size_t> order;
  FoundWords found;
  const std::size_t ends[] = {0, 1, SIZE_MAX - 1};
  for (const std::size_t entry : ends) {
    ASSERT_FALSE(found.Contains(entry)) << entry;
    found.Add(entry, {"END", BoardPath{}});
    added.insert(entry);
    order.push_back(entry);
  }
  while (order.size() < 3000) {
    const std::size_t entry = random() % 2 == 0 ? 1'000'000 + random() % 4000 : random();
    ASSERT_EQ(found.Contains(entry), added.contains(entry)) << entry;
    if (added.contains(entry)) continue;
    BoardPath path;
    path.Push(static_cast<int>(order.size() % 25));
    found.Add(entry, {"W", path});
    added.insert(entry);
    order.push_back(entry);
  }
  for (const std::size_t entry : order) EXPECT_TRUE(found.Contains(entry)) << entry;
  EXPECT_FALSE(found.Contains(2));
  EXPECT_FALSE(found.Contains(999'999));
  const std::vector<ListedWord> taken = found.Take();
  ASSERT_EQ(taken.size(), order.size());
  for (std::size_t index = std::size(ends); index < order.size(); ++index)
    EXPECT_EQ(taken[index].path.End(), static_cast<int>(index % 25));
  EXPECT_FALSE(found.Contains(order.back()));
  EXPECT_TRUE(found.Take().empty());
}

}  // namespace
