/*
 * Tests how typed letters and clicked squares become a word on the board. Squares are numbered 0
 * to 24 row by row, and a word is a path of touching squares, none used twice. Typed letters do
 * not fix squares: the word shows the first path in square order that spells them, and it may move
 * as letters are added or taken back, while a click fixes what is shown so far. Small boards made
 * by hand show single rules, and at the end a plain search serves as the yardstick on randomly
 * drawn boards.
 */
#include "TypedWord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "TestBoards.h"

using namespace wirdel::game;
using namespace wirdel::support;

namespace {

// A at squares 0 and 4, B at 3 beside the second A only, C below the first A.
const BoardLetters TwoAs = BoardOf(
    "A--BA"
    "C----"
    "-----"
    "-----"
    "-----");

// Types the keys one by one into a new word and expects each to be taken, so it suits only
// spellings that the board allows.
TypedWord Typed(const std::string& keys, const BoardLetters& letters) {
  TypedWord word;
  for (char key : keys) EXPECT_TRUE(word.TypeLetter(key, letters)) << key;
  return word;
}

}  // namespace

TEST(TypedWord, ShowsTheFirstPathAndMovesWhenALaterLetterNeedsAnother) {
  TypedWord word;
  ASSERT_TRUE(word.TypeLetter('A', TwoAs));
  EXPECT_EQ(word.Shown(), (SquarePath{0}));
  // Square 0 has no B beside it, so the first A moves to 4, whose neighbour 3 holds one.
  ASSERT_TRUE(word.TypeLetter('B', TwoAs));
  EXPECT_EQ(word.Shown(), (SquarePath{4, 3}));
  EXPECT_EQ(word.Text(TwoAs), "AB");

  // With the B gone, A alone is spelt by square 0 again. Had the word stayed at 4, the C at 5
  // would be out of reach.
  word.TakeBackLetter(TwoAs);  // the first path again
  EXPECT_EQ(word.Shown(), (SquarePath{0}));
  ASSERT_TRUE(word.TypeLetter('C', TwoAs));
  EXPECT_EQ(word.Shown(), (SquarePath{0, 5}));
}

// Keys are matched without regard to case, also beyond ASCII, and Text gives the letters as the
// board has them: typing ą and Ż reads back as ĄŻ.
TEST(TypedWord, TakesLettersInEitherCaseAndPolishLetters) {
  // Windows-1250: Ą is 0xA5, ą 0xB9; Ż is 0xAF, ż 0xBF.
  const BoardLetters polish = BoardOf(
      "\xA5\xAF---"
      "-----"
      "-----"
      "-----"
      "-----");
  const TypedWord word = Typed("\xB9\xAF", polish);
  EXPECT_EQ(word.Shown(), (SquarePath{0, 1}));
  EXPECT_EQ(word.Text(polish), "\xA5\xAF");
  EXPECT_EQ(Typed("ab", TwoAs).Shown(), (SquarePath{4, 3}));
}

// In the middle cases AB lies on 4 and 3. C at 5 starts the next row and does not touch 3, and the
// A at 0 is too far away while the one at 4 is taken.
TEST(TypedWord, RefusesALetterNoPathCanTake) {
  const struct {
    const char* name;
    std::string accepted;
    char refused;
  } cases[] = {
      {"not on the board", "A", 'Z'},
      {"not beside the last letter", "AB", 'C'},
      {"only on a square the word uses", "AB", 'A'},
      {"first letter nowhere", "", 'Q'},
  };
  for (const auto& c : cases) {
    TypedWord word = Typed(c.accepted, TwoAs);
    // A refused letter must leave the word as it was, so the path from before is kept for
    // comparison.
    const SquarePath before = word.Shown();
    EXPECT_FALSE(word.TypeLetter(c.refused, TwoAs)) << c.name;
    EXPECT_EQ(word.Shown(), before) << c.name;
    EXPECT_EQ(word.Text(TwoAs), c.accepted) << c.name;
  }
}

TEST(TypedWord, ClicksFixTheShownPathAndTypingGoesOnFromTheLastClick) {
  TypedWord word;
  ASSERT_TRUE(word.TypeLetter('A', TwoAs));
  // The click fixes the typed A at 0 along with the clicked square. Of the neighbours of 5 none is
  // a B, and the path can no longer restart from the A at 4.
  word.AddClickedSquare(5);  // C below the first A: now [0, 5] is fixed
  EXPECT_EQ(word.Shown(), (SquarePath{0, 5}));
  EXPECT_FALSE(word.TypeLetter('B', TwoAs));  // the A at 4 is no longer open

  TypedWord clicked;
  clicked.AddClickedSquare(4);
  ASSERT_TRUE(clicked.TypeLetter('B', TwoAs));
  EXPECT_EQ(clicked.Shown(), (SquarePath{4, 3}));
  EXPECT_FALSE(clicked.TypeLetter('A', TwoAs));  // the only A beside B is clicked already
}

TEST(TypedWord, TakesBackTypedAndClickedLettersAndStopsWhenEmpty) {
  TypedWord word;
  word.AddClickedSquare(3);
  ASSERT_TRUE(word.TypeLetter('A', TwoAs));
  EXPECT_EQ(word.Shown(), (SquarePath{3, 4}));
  // The typed A goes first, then the clicked square; the third call finds an empty word and
  // changes nothing.
  for (const SquarePath& expected : {SquarePath{3}, SquarePath{}, SquarePath{}}) {
    word.TakeBackLetter(TwoAs);
    EXPECT_EQ(word.Shown(), expected);
  }
  // Succeeds only if the clicked square is really gone: the word is free to begin at any B again.
  ASSERT_TRUE(word.TypeLetter('B', TwoAs));
  word.Clear();
  EXPECT_EQ(word.Shown(), SquarePath{});
  EXPECT_EQ(word.Text(TwoAs), "");
}

TEST(TypedWord, OnABoardOfOneLetterTakesEverySquareThenRefuses) {
  const BoardLetters allA = BoardOf(std::string(SquareCount, 'A'));
  // The 25th letter needs a path through the whole board, and a 26th has no square left.
  TypedWord word = Typed(std::string(SquareCount, 'a'), allA);
  EXPECT_EQ(word.Shown().size(), static_cast<std::size_t>(SquareCount));
  EXPECT_FALSE(word.TypeLetter('A', allA));

  // The B in the middle can only end a path that has used up every A.
  BoardLetters middleB = allA;
  middleB[SquareCount / 2] = "B";
  // The last letter forces a path over all 24 other squares that ends in the middle, at 12. The
  // path shown for the A's alone may have to change completely to allow it.
  word = Typed(std::string(SquareCount - 1, 'A') + "B", middleB);
  EXPECT_EQ(word.Shown().back(), SquareCount / 2);
  word.Clear();
  ASSERT_TRUE(word.TypeLetter('B', middleB));
  // The single B is already part of the word, so it cannot be taken a second time.
  EXPECT_FALSE(word.TypeLetter('B', middleB));
}

namespace {

// The literal rule: every path tried in square order, the first that spells `text`.
bool LiteralFirstPath(SquarePath& path, const std::string& text, const BoardLetters& letters) {
  if (path.size() == text.size()) return true;
  for (int square = 0; square < SquareCount; ++square) {
    const bool used = std::find(path.begin(), path.end(), square) != path.end();
    // Rows and columns are compared separately because neighbouring numbers need not touch: 4 ends
    // row 0 and 5 begins row 1, four columns apart. The last square itself would pass this test,
    // and `used` rules it out.
    const bool next =
        path.empty() || (std::abs(square / BoardSize - path.back() / BoardSize) <= 1 &&
                         std::abs(square % BoardSize - path.back() % BoardSize) <= 1);
    if (used || !next || letters[square] != text.substr(path.size(), 1)) continue;
    path.push_back(square);
    if (LiteralFirstPath(path, text, letters)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

TEST(TypedWord, AgreesWithTheLiteralRuleOnDrawnBoards) {
  // Fixed seeds make a failure repeat with the same boards and keys.
  PoolBoards boards(12);
  std::mt19937 random(12);
  for (int board = 0; board < 200; ++board) {
    const BoardLetters letters = boards.Next();
    TypedWord word;
    std::string typed;
    // Eight keys at most keep the plain search short, as it starts from nothing for each key.
    for (int key = 0; key < 8; ++key) {
      // Mostly letters of the board, so that words grow.
      const char letter = letters[random() % SquareCount][0];
      SquarePath expected;
      const bool spelt = LiteralFirstPath(expected, typed + letter, letters);
      // TypeLetter changes the word as well as answering, so it is called just once per key.
      // `typed` grows only when the letter was taken, which keeps both sides on the same spelling
      // after a refusal.
      ASSERT_EQ(word.TypeLetter(letter, letters), spelt) << typed << letter;
      if (!spelt) continue;
      typed += letter;
      ASSERT_EQ(word.Shown(), expected) << typed;
    }
  }
}
