#include "SolveCommand.h"

#include "Cp1250Text.h"
#include "DictionaryLoader.h"
#include "MemoryGrid.h"
#include "SearchListing.h"
#include "WordSearch.h"
#include "WordTable.h"
#include "WordTableText.h"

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

// Windows-1250 text, printed in UTF-8.
void Print(std::ostream& out, const std::string& text) {
  out << ui::ToQString(text).toStdString();
}

}  // namespace

bool Solve(const SolveRequest& request, std::ostream& out, std::ostream& err) {
  StatusLine status;
  dict::WordList dictionary;
  const dict::DictionaryLoadOutcome outcome =
      dict::LoadDictionary(request.dictionaryPath, request.maxWordLength, status, dictionary,
                           request.properNames)
          .outcome;
  if (outcome != dict::DictionaryLoadOutcome::Loaded) {
    Print(err, dict::LoadFailureMessage(outcome) + '\n');
    return false;
  }

  search::BoardSearchResult result =
      search::SearchWords(request.letters, request.maxWordLength, dictionary, status);
  search::LeaveOutShortWords(result, request.shortestWord);
  game::MemoryGrid table;
  game::WriteTableHeader(table);
  game::ResetTable(table);
  int totalScore = 0;
  search::ListSearchResult(result, table, totalScore, status);

  Print(out, game::WordTableText(table, totalScore) + status.Text() + '\n');
  return true;
}

}  // namespace wirdel::app
