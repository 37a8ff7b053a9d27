#include "GrowingArray.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace wirdel::dict;

namespace {

// Value `index` of the arrays below: no two neighbours alike, so a lost or moved page shows.
std::uint32_t ValueAt(std::size_t index) {
  return static_cast<std::uint32_t>(index * 2654435761u);
}

void AppendValues(GrowingArray<std::uint32_t>& array, std::size_t count) {
  ASSERT_TRUE(array.Reserve(count));
  const std::size_t first = array.Size();
  std::uint32_t* values = array.Append(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = ValueAt(first + i);
}

void ExpectValues(const GrowingArray<std::uint32_t>& array, std::size_t count) {
  ASSERT_EQ(array.Size(), count);
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(array[i], ValueAt(i)) << i;
}

}  // namespace

// Growth by small and large steps, across pages and past the room reserved ahead, then shrunk to
// a size that ends inside a page and grown again: every value stays where it was put.
TEST(GrowingArray, KeepsItsValuesThroughGrowingAndShrinking) {
  const std::vector<std::size_t> steps = {1, 1023, 1, 3000, 1 << 16, 5, 1 << 20, 777, 3 << 20};
  GrowingArray<std::uint32_t> array;
  std::size_t count = 0;
  for (const std::size_t step : steps) {
    AppendValues(array, step);
    count += step;
    ExpectValues(array, count);
  }
  array.ShrinkToFit();
  ExpectValues(array, count);
  AppendValues(array, 1 << 18);
  ExpectValues(array, count + (1 << 18));
}

TEST(GrowingArray, CopiesAndMovesHoldTheSameValues) {
  GrowingArray<std::uint32_t> array;
  AppendValues(array, 5000);
  GrowingArray<std::uint32_t> copy(array);
  ExpectValues(copy, 5000);
  ExpectValues(array, 5000);
  GrowingArray<std::uint32_t> moved(std::move(copy));
  ExpectValues(moved, 5000);
  EXPECT_EQ(copy.Size(), 0u);
  array.Clear();
  EXPECT_EQ(array.Size(), 0u);
  ExpectValues(moved, 5000);
}
