#include "SolveCommand.h"

#include <initializer_list>

#include "Cp1250Text.h"
#include "DictionaryLoader.h"
#include "MemoryGrid.h"
#include "SearchListing.h"
#include "WordSearch.h"
#include "WordTable.h"

namespace wirdel::app {

namespace {

// The status line of a run without a window: nobody watches it, but its last text is what the
// window's would show at the end.
class StatusLine : public dict::LongWorkHost {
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
    out << separator << ui::ToQString(field).toStdString();
    separator = "\t";
  }
  out << '\n';
}

}  // namespace

bool Solve(const SolveRequest& request, std::ostream& out, std::ostream& err) {
  StatusLine status;
  dict::WordList dictionary;
  const dict::DictionaryLoadOutcome outcome =
      dict::LoadDictionary(request.dictionaryPath, request.maxWordLength, status, dictionary)
          .outcome;
  if (outcome != dict::DictionaryLoadOutcome::Loaded) {
    PrintLine(err, {dict::LoadFailureMessage(outcome)});
    return false;
  }

  const search::BoardSearchResult result =
      search::SearchWords(request.letters, request.maxWordLength, dictionary, status);
  game::MemoryGrid table;
  game::WriteTableHeader(table);
  game::ResetTable(table);
  int totalScore = 0;
  for (const search::ListedWord& word : result.listed)
    status.ShowStatus(search::ListFoundWord(word.text, table, totalScore));
  if (const auto closing = search::ClosingSearchStatus(result)) status.ShowStatus(*closing);

  // The rows between the header and the total row (or the empty row of a table with no words).
  for (int row = 1; row + 1 < table.RowCount(); ++row)
    PrintLine(out, {table.Cell(0, row), table.Cell(1, row), table.Cell(2, row)});
  PrintLine(out, {game::TotalRowCaption, std::to_string(totalScore)});
  PrintLine(out, {status.Text()});
  return true;
}

}  // namespace wirdel::app
