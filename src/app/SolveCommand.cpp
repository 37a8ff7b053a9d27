#include "SolveCommand.h"

#include <initializer_list>

#include "Cp1250Text.h"
#include "DictionaryLoader.h"
#include "MemoryGrid.h"
#include "SearchListing.h"
#include "WordSearch.h"
#include "WordTable.h"

namespace {

// The status line of a run without a window: nobody watches it, but its last text is what the
// window's would show at the end.
class StatusLine : public LongWorkHost {
 public:
  void ShowStatus(const std::string& text) override { text_ = text; }
  void PumpEvents() override {}
  bool StopRequested() const override { return false; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Windows-1250 fields, printed as one line of tab-separated UTF-8.
void PrintLine(std::ostream& out, std::initializer_list<std::string> fields) {
  const char* separator = "";
  for (const std::string& field : fields) {
    out << separator << ToQString(field).toStdString();
    separator = "\t";
  }
  out << '\n';
}

}  // namespace

bool Solve(const SolveRequest& request, std::ostream& out, std::ostream& err) {
  StatusLine status;
  WordList dictionary;
  const DictionaryLoadOutcome outcome =
      LoadDictionary(request.dictionaryPath, request.maxWordLength, status, dictionary).outcome;
  if (outcome != DictionaryLoadOutcome::Loaded) {
    PrintLine(err, {LoadFailureMessage(outcome)});
    return false;
  }

  const BoardSearchResult result =
      SearchWords(request.letters, request.maxWordLength, dictionary, status);
  MemoryGrid table;
  WriteTableHeader(table);
  ResetTable(table);
  int totalScore = 0;
  for (const ListedWord& word : result.listed)
    status.ShowStatus(ListFoundWord(word.text, table, totalScore));
  if (const auto closing = ClosingSearchStatus(result)) status.ShowStatus(*closing);

  // The rows between the header and the total row (or the empty row of a table with no words).
  for (int row = 1; row + 1 < table.RowCount(); ++row)
    PrintLine(out, {table.Cell(0, row), table.Cell(1, row), table.Cell(2, row)});
  PrintLine(out, {TotalRowCaption, std::to_string(totalScore)});
  PrintLine(out, {status.Text()});
  return true;
}
