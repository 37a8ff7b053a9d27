/*
 * Tests the table of scored words through a grid kept in memory. Row 0 is the header, word rows
 * follow and a total closes the table once a word is scored. Scoring takes two calls in order:
 * BeginScoredRow writes the number and the word and returns the row, then FinishScoredRow fills in
 * its points and the total below. The text made for copying and the lookup of a word by row read
 * the same grid.
 */
#include "WordTable.h"

#include <gtest/gtest.h>

#include "WordTableText.h"

#include <vector>

using namespace wirdel::game;

namespace {

// Cells are asked for by column and then row, but stored by row. at() throws outside the grid, so
// code that reads or writes past the last row fails the test.
struct FakeGrid : StringGrid {
  std::vector<std::vector<std::string>> rows{{"", "", ""}, {"", "", ""}};
  std::string Cell(int column, int row) const override { return rows.at(row).at(column); }
  void SetCell(int column, int row, const std::string& text) override {
    rows.at(row).at(column) = text;
  }
  int RowCount() const override { return static_cast<int>(rows.size()); }
  void SetRowCount(int count) override { rows.resize(count, {"", "", ""}); }
};

using Row = std::vector<std::string>;
const std::string Total = "Suma punkt\xF3w:";

}  // namespace

TEST(WordTable, ListsWordsAboveARunningTotal) {
  FakeGrid grid;
  WriteTableHeader(grid);
  // A row left over from an earlier game: ResetTable has to drop it and leave the header with one
  // blank row.
  grid.rows.push_back({"9", "OLD", "9"});
  ResetTable(grid);
  EXPECT_EQ(grid.rows, (std::vector<Row>{{"Nr", "S\xB3owo", "Punkty"}, {"", "", ""}}));

  // Between the two calls the points cell stays empty, so a word can be listed before its points
  // are known.
  const int first = BeginScoredRow(grid, "KOTA");
  EXPECT_EQ(grid.rows[1], (Row{"1", "KOTA", ""}));
  FinishScoredRow(grid, first, 4, 4);
  // The second word takes row 2, where the total stood, and the total moves down to row 3. The
  // total is handed in by the caller: XYZ scores 0, so 4 is passed again.
  const int second = BeginScoredRow(grid, "XYZ");
  FinishScoredRow(grid, second, 0, 4);

  EXPECT_EQ(
      grid.rows,
      (std::vector<Row>{
          {"Nr", "S\xB3owo", "Punkty"}, {"1", "KOTA", "4"}, {"2", "XYZ", "0"}, {"", Total, "4"}}));
}

// The whole word must match, case included: neither kot nor the beginning KO counts as KOT.
TEST(WordTable, IsListedComparesWordsExactly) {
  FakeGrid grid;
  ResetTable(grid);
  FinishScoredRow(grid, BeginScoredRow(grid, "KOT"), 3, 3);
  EXPECT_TRUE(IsListed(grid, "KOT"));
  EXPECT_FALSE(IsListed(grid, "kot"));
  EXPECT_FALSE(IsListed(grid, "KO"));
  EXPECT_FALSE(IsListed(grid, "S\xB3owo"));  // the header is not a word row
}

TEST(WordTableText, WordRowsThenTheTotalAndNothingFromOtherRows) {
  FakeGrid grid;
  WriteTableHeader(grid);
  ResetTable(grid);
  // The total is the number passed in, so an empty table still gives a total line although its
  // grid has none.
  EXPECT_EQ(WordTableText(grid, 0), Total + "\t0\n");
  // Header, blank row and a row past the end, which has to be refused before a cell is read.
  for (int row : {0, 1, 2}) EXPECT_EQ(ListedWordAt(grid, row), std::nullopt) << row;

  FinishScoredRow(grid, BeginScoredRow(grid, "\xAF\xD3\xA3W"), 4, 4);  // ŻÓŁW
  FinishScoredRow(grid, BeginScoredRow(grid, "XYZ"), 0, 4);
  EXPECT_EQ(WordTableText(grid, 4), "1\t\xAF\xD3\xA3W\t4\n2\tXYZ\t0\n" + Total + "\t4\n");
  EXPECT_EQ(ListedWordAt(grid, 1), "\xAF\xD3\xA3W");
  EXPECT_EQ(ListedWordAt(grid, 2), "XYZ");
  // Now 3 is the total, which has text in its word column but is no listed word, and 4 is past the
  // end.
  for (int row : {0, 3, 4}) EXPECT_EQ(ListedWordAt(grid, row), std::nullopt) << row;
}
