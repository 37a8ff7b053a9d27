// The word table as plain text: the word of one row, and all its word rows with the total, one
// line each with tab-separated fields. "Kopiuj wszystkie słowa" copies and "--solve" prints the
// same text, so the two cannot differ. Windows-1250.
#pragma once

#include <optional>
#include <string>

#include "StringGrid.h"

namespace wirdel::game {

// The word listed in grid row `row`; none for the header, the total row or an empty row.
std::optional<std::string> ListedWordAt(const StringGrid& table, int row);

// "number<TAB>word<TAB>points" for each word row, then "Suma punktów:<TAB>total", each line
// ending in a newline. A table with no words gives the total line alone.
std::string WordTableText(const StringGrid& table, int totalScore);

}  // namespace wirdel::game
