// The rules of the word table: numbered word rows with their points, and a
// total row that is always the last one. A row is written in two halves so a
// word can be shown as listed while it is still being looked up.
#pragma once

#include <string>

#include "StringGrid.h"

namespace wirdel::game {

// Number, word, points.
inline constexpr int WordTableColumns = 3;
inline const std::string TotalRowCaption = "Suma punkt\xF3w:";

void WriteTableHeader(StringGrid& grid);

// Back to the header and one empty row.
void ResetTable(StringGrid& grid);

// Whether a row below the header holds `word` exactly, byte for byte.
bool IsListed(const StringGrid& grid, const std::string& word);

// Writes the number and the word over the current last row; returns that row.
int BeginScoredRow(StringGrid& grid, const std::string& word);

// Writes the points into `row` and appends the total row below it.
void FinishScoredRow(StringGrid& grid, int row, int points, int totalScore);

}  // namespace wirdel::game
