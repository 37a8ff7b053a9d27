/*
 * Tests dealing and showing the 5 by 5 board without a window: fake squares stand in for the
 * labels and remember the last caption, colours and hidden flag they were given. The board keeps
 * the letters and tile indices and passes what is to be seen to its squares through the Label
 * pointers, so most tests change the board and then look at the squares. The generator and the
 * letter colours, which a deal relies on, are checked by themselves first.
 */
#include "LetterBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "LetterPool.h"

using namespace wirdel::game;

namespace {

// Starts hidden and grey, so a test that expects a shown letter or a white square passes only when
// the code under test has really set it.
struct FakeSquare : SquareView {
  std::string caption;
  bool letterHidden = true;
  TColor background = 0x808080;
  TColor font = 0;
  void SetCaption(const std::string& text) override { caption = text; }
  void SetLetterHidden(bool hidden) override { letterHidden = hidden; }
  void SetBackground(TColor color) override { background = color; }
  TColor Background() const override { return background; }
  void SetFontColor(TColor color) override { font = color; }
};

class LetterBoardTest : public ::testing::Test {
 protected:
  // Board and squares belong to the same fixture, so the pointers stay valid for the whole test,
  // and each test gets a fresh pair.
  LetterBoardTest() {
    for (int r = 0; r < BoardSize; ++r) {
      for (int c = 0; c < BoardSize; ++c) board[r][c].Label = &squares[r][c];
    }
  }
  FakeSquare squares[BoardSize][BoardSize];
  TBoard board;
};

}  // namespace

TEST(LcgRandom, FollowsTheRecurrenceAfterDroppingTheFirstDraw) {
  LcgRandom random;
  // 1000 * 22695477 + 1 modulo 2^32 is 1220640521, whose draw would be 18625; that is the one
  // dropped. The next step gives 14062, the first number a caller sees.
  random.Seed(1000);  // state 1000, then one dropped draw
  EXPECT_EQ(random.Next(), 14062);
  EXPECT_EQ(random.Next(), 5795);
  EXPECT_EQ(random.Next(), 15161);
  EXPECT_EQ(random.Next(), 15600);
}

// TColor holds blue in the high byte, then green, then red. Blue is 170 - 34 * row and green 40 *
// column: row 2, column 1 gives 102 and 40, or 0x66 and 0x28. That square also tells the two
// directions apart, which the corners on the diagonal cannot.
TEST(LetterColor, FadesBlueDownAndGreenAcross) {
  EXPECT_EQ(LetterColor(0, 0), 0xAA0000u);
  EXPECT_EQ(LetterColor(4, 4), 0x22A000u);
  EXPECT_EQ(LetterColor(2, 1), 0x662800u);
}

TEST_F(LetterBoardTest, DrawNeverReusesATileAndShowsEveryLetter) {
  LcgRandom random;
  random.Seed(12345);
  // 2000 deals take 50000 tiles from a pool of 94, so each deal has to start from the full pool
  // again; the generator just runs on.
  for (int game = 0; game < 2000; ++game) {
    DrawBoard(board, random);
    std::set<int> tiles;
    std::map<char, int> letters;
    for (int r = 0; r < BoardSize; ++r) {
      for (int c = 0; c < BoardSize; ++c) {
        const t_LitData& square = board[r][c];
        // Comes first because the index is used on LetterPool in the next check, and ASSERT ends
        // the test before a negative one gets there.
        ASSERT_GE(square.PoolIndex, 0);
        ASSERT_EQ(square.Letter, std::string(1, LetterPool[square.PoolIndex]));
        ASSERT_EQ(squares[r][c].caption, square.Letter);
        ASSERT_FALSE(squares[r][c].letterHidden);
        ASSERT_EQ(squares[r][c].background, White);
        ASSERT_EQ(squares[r][c].font, LetterColor(r, c));
        tiles.insert(square.PoolIndex);
        ++letters[square.Letter[0]];
      }
    }
    // Tiles are told apart by index, not by letter: a letter may come up several times, up to the
    // number of its tiles, but 25 squares need 25 different indices.
    ASSERT_EQ(tiles.size(), 25u);
    ASSERT_LE(letters['\xAF'], 1);  // one Ż in the pool
    ASSERT_LE(letters['A'], 9);
  }
}

// A square's caption and its Letter are separate: a pattern writes captions only, so the dealt
// letters can come back when it is gone.
TEST_F(LetterBoardTest, PatternsCoverTheLettersWithoutChangingThem) {
  for (auto& row : board) {
    for (t_LitData& square : row) square.Letter = "Q";
  }
  // The characters go to the squares row by row from the top left. Three characters cover three
  // squares, and the rest show their own letters.
  ShowPattern(board, "ABC");
  EXPECT_EQ(squares[0][0].caption, "A");
  EXPECT_EQ(squares[0][2].caption, "C");
  EXPECT_TRUE(squares[0][2].letterHidden);
  EXPECT_EQ(squares[0][3].caption, "Q");
  EXPECT_FALSE(squares[0][3].letterHidden);
  EXPECT_EQ(squares[4][4].caption, "Q");

  // Square (row, column) takes character row * 5 + column, so WIR comes from positions 6 to 8 and
  // _PL from 16 to 18.
  ShowPattern(board, StartPattern);
  EXPECT_EQ(squares[1][1].caption + squares[1][2].caption + squares[1][3].caption, "WIR");
  EXPECT_EQ(squares[3][1].caption + squares[3][2].caption + squares[3][3].caption, "_PL");
  EXPECT_EQ(squares[0][0].caption, " ");
  EXPECT_EQ(board[1][1].Letter, "Q");

  // The start pattern covers every square, its blanks too.
  EXPECT_TRUE(squares[0][0].letterHidden);
  EXPECT_TRUE(squares[4][4].letterHidden);

  // An empty pattern covers nothing, so this is how all the letters are shown again.
  ShowPattern(board, "");
  EXPECT_EQ(squares[1][1].caption, "Q");
  EXPECT_FALSE(squares[1][1].letterHidden);
}

TEST_F(LetterBoardTest, ResetSearchMarksWhitensAndClearsEverySquare) {
  // One square is marked in both ways a search leaves traces, the flag and the colour. The others
  // start grey, so whitening just the marked one would fail too.
  board[2][3].Visited = true;
  squares[2][3].background = Yellow;
  ResetSearchMarks(board);
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      EXPECT_FALSE(board[r][c].Visited);
      EXPECT_EQ(squares[r][c].background, White);
    }
  }
}
