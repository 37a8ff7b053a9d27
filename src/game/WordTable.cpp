/*
 * Writes the word table into a grid whose last row is kept for the total. A word takes over that
 * last row in BeginScoredRow, and FinishScoredRow puts a new total row under it, so the two are
 * called in pairs, with the row the first returns passed to the second.
 */
#include "WordTable.h"

namespace wirdel::game {

void WriteTableHeader(StringGrid& grid) {
  grid.SetCell(0, 0, "Nr");
  grid.SetCell(1, 0, "S\xB3owo");
  grid.SetCell(2, 0, "Punkty");
}

// Row 1 is blanked by hand because it may still hold a word or a total; the header row is left
// alone.
void ResetTable(StringGrid& grid) {
  grid.SetRowCount(2);
  for (int column = 0; column < WordTableColumns; ++column) grid.SetCell(column, 1, "");
}

bool IsListed(const StringGrid& grid, const std::string& word) {
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (grid.Cell(1, row) == word) return true;
  }
  return false;
}

// The row index doubles as the word's number: after ResetTable there are two rows, so the first
// word goes to row 1 with number 1.
int BeginScoredRow(StringGrid& grid, const std::string& word) {
  const int row = grid.RowCount() - 1;
  grid.SetCell(0, row, std::to_string(row));
  grid.SetCell(1, row, word);
  return row;
}

// For row 1 the grid grows to 3 rows and the total lands in row 2. The grid must grow before the
// cells of the new row are written.
void FinishScoredRow(StringGrid& grid, int row, int points, int totalScore) {
  grid.SetCell(2, row, std::to_string(points));
  grid.SetRowCount(row + 2);
  grid.SetCell(0, row + 1, "");
  grid.SetCell(1, row + 1, TotalRowCaption);
  grid.SetCell(2, row + 1, std::to_string(totalScore));
}

}  // namespace wirdel::game
