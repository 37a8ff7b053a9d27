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

bool SpeltFrom(BoardPath& path, const std::string& text, const SquareLetters& letters) {
  if (path.length == int(text.size())) return true;
  SquareSet next = path.length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
  for (; next != 0; next &= next - 1) {
    const int square = LowestSquare(next);
    if (letters[square] != text[path.length]) continue;
    path.Push(square);
    if (SpeltFrom(path, text, letters)) return true;
    path.Pop();
  }
  return false;
}

bool Spelt(const std::string& text, const SquareLetters& letters) {
  BoardPath path;
  return SpeltFrom(path, text, letters);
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

// The test is a proof: whenever it rules a text out, no path spells it.
TEST(LetterPlaces, RulesOutOnlyTextsThatNoPathSpells) {
  std::mt19937 random(12);
  int ruledOut = 0;
  for (int n = 0; n < 300; ++n) {
    const std::string alphabet = n % 2 == 0 ? "AB" : "ABC";
    std::string board;
    for (int square = 0; square < SquareCount; ++square)
      board += square % 3 == 0 ? alphabet[random() % alphabet.size()] : 'B';
    const SquareLetters letters = SquareLettersOf(BoardOf(board));
    std::string text;
    for (int length = 3 + int(random() % 8); int(text.size()) < length;)
      text += alphabet[random() % alphabet.size()];
    for (char letter : alphabet) {
      if (LetterPlacesFit(text, letter, SquaresOf(letters, letter))) continue;
      ++ruledOut;
      EXPECT_FALSE(Spelt(text, letters)) << board << " " << text << " " << letter;
    }
  }
  EXPECT_GT(ruledOut, 30);
}

}  // namespace
