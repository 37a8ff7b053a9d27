/*
 * Checks which texts EnumerateCandidates lists for a board, and in what order. CandidatesOf
 * reduces each run to its texts, which the tests compare with counts or with the start of the
 * list.
 */
#include "ExhaustiveSearch.h"

#include <gtest/gtest.h>

#include <set>

#include "TestBoards.h"
#include "TestHosts.h"

using namespace wirdel::support;

namespace {

std::vector<std::string> CandidatesOf(std::string_view board, int maxWordLength) {
  RecordingHost host;
  return TextsOf(EnumerateCandidates(BoardOf(board), maxWordLength, host).candidates);
}

const std::string_view LettersAToY = "ABCDEFGHIJKLMNOPQRSTUVWXY";

// A square with d neighbours is the middle of d * (d - 1) chains: 4 corners * 6 + 12 edge squares
// * 20 + 9 inner squares * 56 = 768. All letters differ, so no two chains share a text.
TEST(ExhaustiveSearch, ListsEveryThreeSquareChainOnce) {
  const std::vector<std::string> candidates = CandidatesOf(LettersAToY, 3);
  EXPECT_EQ(candidates.size(), 768u);
  EXPECT_EQ(std::set<std::string>(candidates.begin(), candidates.end()).size(), 768u);
}

TEST(ExhaustiveSearch, PutsEachChainBeforeThePrefixesAddedWithIt) {
  const std::vector<std::string> candidates = CandidatesOf(LettersAToY, 4);
  // ABC comes right after ABCD, the first chain through it, and is not repeated after ABCG.
  const std::vector<std::string> expected = {"ABCD", "ABC",  "ABCG", "ABCH",
                                             "ABCI", "ABFG", "ABF",  "ABFK"};
  ASSERT_GE(candidates.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(candidates.begin(), candidates.begin() + 8), expected);
}

TEST(ExhaustiveSearch, ShortChainsGiveOnlyTheirOwnTexts) {
  const std::string_view board = "KOTKOTAAAAZZZZZBBBBBCCCCC";
  // Lengths below 1 act like 1: single letters, in order of first appearance.
  for (int length : {1, 0, -3})
    EXPECT_EQ(CandidatesOf(board, length),
              (std::vector<std::string>{"K", "O", "T", "A", "Z", "B", "C"}))
        << length;
  const std::vector<std::string> pairs = CandidatesOf(board, 2);
  EXPECT_EQ(std::vector<std::string>(pairs.begin(), pairs.begin() + 4),
            (std::vector<std::string>{"KO", "KT", "KA", "OK"}));
  for (const std::string& pair : pairs) EXPECT_EQ(pair.size(), 2u) << pair;
}

TEST(ExhaustiveSearch, RepeatedTextsAreCandidatesOnce) {
  EXPECT_EQ(CandidatesOf(std::string(25, 'A'), 5),
            (std::vector<std::string>{"AAAAA", "AAAA", "AAA"}));
}

}  // namespace
