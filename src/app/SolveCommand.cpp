#include "SolveCommand.h"

#include "Cp1250Text.h"
#include "DictionaryLoader.h"
#include "MemoryGrid.h"
#include "SearchListing.h"
#include "WordSearch.h"
#include "WordTable.h"
#include "WordTableText.h"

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

// Windows-1250 text, printed in UTF-8.
void Print(std::ostream& out, const std::string& text) {
  out << ToQString(text).toStdString();
}

}  // namespace

bool Solve(const SolveRequest& request, std::ostream& out, std::ostream& err) {
  StatusLine status;
  WordList dictionary;
  const DictionaryLoadOutcome outcome =
      LoadDictionary(request.dictionaryPath, request.maxWordLength, status, dictionary).outcome;
  if (outcome != DictionaryLoadOutcome::Loaded) {
    Print(err, LoadFailureMessage(outcome) + '\n');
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

  Print(out, WordTableText(table, totalScore) + status.Text() + '\n');
  return true;
}
