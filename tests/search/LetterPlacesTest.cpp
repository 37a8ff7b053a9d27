#include "LetterPlaces.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BoardPath.h"
#include "TestBoards.h"

using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::support;

namespace {

SquareSet SquaresOf(const SquareLetters& letters, char letter) {
  SquareSet squares = 0;
  for (int square = 0; square < SquareCount; ++square)
    if (letters[square] == letter) squares |= SquareBit(square);
  return squares;
}

// Five A's among B's: only 13 and 17 touch, 0, 2 and 4 lie along the top row.
TEST(LetterPlaces, RuleOutTextsWhoseLetterCannotTakeItsPlaces) {
  const SquareLetters letters = SquareLettersOf(BoardOf("ABABABBBBBBBBABBBABBBBBBB"));
  const SquareSet a = SquaresOf(letters, 'A');
  struct Case {
    std::string text;
    bool fits;
  };
  const std::vector<Case> cases = {
      {"AA", true},        {"AAA", false},          {"AABAA", false},      {"BAAB", true},
      {"ABA", true},       {"ABBBBBBBAA", true},    {"AABBBBBBAA", false}, {"ABABABABAB", true},
      {"ABABABABA", true}, {"ABBBABBBABBBA", true},
  };
  for (const Case& c : cases) EXPECT_EQ(LetterPlacesFit(c.text, 'A', a), c.fits) << c.text;
}

// The test is a proof: it never rules out a text that a path spells, here the texts of random
// walks on boards of two and three letters, one letter rare among them.
TEST(LetterPlaces, NeverRulesOutTheTextOfAPath) {
  std::mt19937 random(12);
  for (int n = 0; n < 2000; ++n) {
    const std::string alphabet = n % 2 == 0 ? "AB" : "ABC";
    std::string board;
    for (int square = 0; square < SquareCount; ++square)
      board += random() % 4 == 0 ? alphabet[random() % alphabet.size()] : 'B';
    const SquareLetters letters = SquareLettersOf(BoardOf(board));
    BoardPath path;
    path.Push(int(random() % SquareCount));
    for (int length = 2 + int(random() % 14); path.length < length;) {
      SquareSet next = Neighbours(path.End()) & ~path.visited;
      if (next == 0) break;
      for (int skip = int(random() % SquaresIn(next)); skip > 0; --skip) next &= next - 1;
      path.Push(LowestSquare(next));
    }
    const std::string text = TextOf(path, path.length, letters);
    for (char letter : alphabet)
      ASSERT_TRUE(LetterPlacesFit(text, letter, SquaresOf(letters, letter)))
          << board << " " << text;
  }
}

}  // namespace
