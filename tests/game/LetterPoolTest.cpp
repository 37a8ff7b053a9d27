/*
 * Checks the make-up of the pool, 94 tiles with a fixed number for each letter, and that the two
 * patterns have a character for each of the 25 squares.
 */
#include "LetterPool.h"

#include <gtest/gtest.h>

#include <map>

using namespace wirdel::game;

TEST(LetterPool, HoldsTheTilesOfEachLetter) {
  ASSERT_EQ(LetterPool.size(), 94u);
  // Unsigned keys keep the Windows-1250 letters at their byte values, such as 0xA5, where a signed
  // char would make them negative. Comparing whole maps also catches a letter that should not be
  // there.
  std::map<unsigned char, int> counts;
  for (char c : LetterPool) ++counts[static_cast<unsigned char>(c)];
  const std::map<unsigned char, int> expected = {
      {'A', 9}, {0xA5, 1}, {'B', 2},  {'C', 3}, {0xC6, 1}, {'D', 3},  {'E', 7}, {0xCA, 1},
      {'F', 1}, {'G', 2},  {'H', 2},  {'I', 8}, {'J', 2},  {'K', 3},  {'L', 3}, {0xA3, 2},
      {'M', 3}, {'N', 5},  {0xD1, 1}, {'O', 6}, {'P', 3},  {'R', 1},  {'S', 4}, {0x8C, 1},
      {'T', 3}, {'U', 2},  {'W', 4},  {'Y', 4}, {'Z', 5},  {0x8F, 1}, {0xAF, 1}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(StartPattern.size(), 25u);
  EXPECT_EQ(PausePattern.size(), 25u);
}
