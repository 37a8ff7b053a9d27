#include "WordTableText.h"

#include <initializer_list>

#include "WordTable.h"

namespace wirdel::game {

namespace {

// The word rows lie between the header and the last row, which is the total (or the empty row
// of a table with no words).
bool IsWordRow(const StringGrid& table, int row) {
  return row >= 1 && row + 1 < table.RowCount();
}

std::string Line(std::initializer_list<std::string> fields) {
  std::string line;
  const char* separator = "";
  for (const std::string& field : fields) {
    line += separator + field;
    separator = "\t";
  }
  return line + '\n';
}

}  // namespace

std::optional<std::string> ListedWordAt(const StringGrid& table, int row) {
  if (!IsWordRow(table, row) || table.Cell(1, row).empty()) return std::nullopt;
  return table.Cell(1, row);
}

std::string WordTableText(const StringGrid& table, int totalScore) {
  std::string text;
  for (int row = 1; IsWordRow(table, row); ++row)
    text += Line({table.Cell(0, row), table.Cell(1, row), table.Cell(2, row)});
  return text + Line({TotalRowCaption, std::to_string(totalScore)});
}

}  // namespace wirdel::game
