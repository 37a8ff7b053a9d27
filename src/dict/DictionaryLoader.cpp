#include "DictionaryLoader.h"

#include <optional>
#include <string_view>

#include "LineDecoder.h"
#include "ListLineReader.h"
#include "ProperNames.h"

namespace wirdel::dict {

namespace {

constexpr std::int64_t LinesPerProgressReport = 40000;

std::string ProgressText(std::int64_t consumed, std::int64_t size) {
  const std::int64_t percent = size > 0 ? consumed * 100 / size : 0;
  return "Czytam plik s\xB3ownika: " + std::to_string(percent) + "%";
}

std::string SummaryText(std::int64_t lines, std::size_t stored) {
  return "Wczytano " + std::to_string(lines) + " slow (z tego zapisano " + std::to_string(stored) +
         ")";
}

// Shows the status, lets the window handle its events and tells whether it asked to stop.
bool ReportAndAskStop(LongWorkHost& host, const std::string& status) {
  host.ShowStatus(status);
  host.PumpEvents();
  return host.StopRequested();
}

// The lines read so far and the bytes they took, with a progress report at every
// LinesPerProgressReport-th line.
class ReadProgress {
 public:
  ReadProgress(LongWorkHost& host, std::int64_t size) : host_(host), size_(size) {}

  // Counts `lines` more lines of `consumed` bytes; true when the report due at the last of them
  // asked to stop.
  bool CountAndAskStop(std::int64_t lines, std::int64_t consumed) {
    if (lines == 0) return false;
    lines_ += lines;
    consumed_ += consumed;
    return lines_ % LinesPerProgressReport == 0 &&
           ReportAndAskStop(host_, ProgressText(consumed_, size_));
  }
  std::int64_t Lines() const { return lines_; }
  std::int64_t LinesUntilReport() const {
    return LinesPerProgressReport - lines_ % LinesPerProgressReport;
  }

 private:
  LongWorkHost& host_;
  std::int64_t size_;
  std::int64_t lines_ = 0;
  std::int64_t consumed_ = 0;
};

DictionaryLoadResult Abandon(WordList& into, DictionaryLoadOutcome outcome, std::int64_t lines) {
  into.Clear();
  return {outcome, lines};
}

}  // namespace

DictionaryLoadResult LoadDictionary(const std::string& path, const int& maxWordLength,
                                    LongWorkHost& host, WordList& into, ProperNames properNames) {
  into.Clear();
  ListLineReader file;
  if (!file.Open(path)) return {DictionaryLoadOutcome::CannotOpen, 0};
  ReadProgress progress(host, file.GetSize());
  LineDecoder decoder;
  ProperNameSieve sieve(properNames);
  bool lastStored = false;
  for (;;) {
    // At a short maximum most lines of a real list are too long to store: after one that was not
    // stored, those that follow are counted in runs, up to the next progress report. At a long
    // maximum nearly every line is stored, and each is read as one.
    if (!lastStored) {
      const TFile::Passed passed = file.PassLines(
          progress.LinesUntilReport(),
          [&file, &maxWordLength](std::string_view text, std::uint64_t continuing) {
            return LineDecoder::TooLongAtAGlance(text, file.Encoding(), maxWordLength, continuing);
          });
      if (progress.CountAndAskStop(passed.lines, passed.consumed))
        return Abandon(into, DictionaryLoadOutcome::Stopped, progress.Lines());
    }
    const TFile::Line line = file.ReadLine();
    if (file.ReadFailed())
      return Abandon(into, DictionaryLoadOutcome::ReadFailed, progress.Lines());
    if (line.consumed <= 0) break;
    const std::optional<std::string_view> word =
        decoder.WordOf(line.text, file.Encoding(), maxWordLength);
    if (word && !sieve.ListFor(*word, into).AddUpperCase(*word))
      return Abandon(into, DictionaryLoadOutcome::TooLarge, progress.Lines());
    lastStored = word.has_value();
    if (progress.CountAndAskStop(1, line.consumed))
      return Abandon(into, DictionaryLoadOutcome::Stopped, progress.Lines());
  }
  const std::int64_t lines = progress.Lines();
  if (!sieve.Finish(into)) return Abandon(into, DictionaryLoadOutcome::TooLarge, lines);
  if (ReportAndAskStop(host, "Trwa sortowanie s\xB3ownika")) {
    return Abandon(into, DictionaryLoadOutcome::Stopped, lines);
  }
  if (!into.Sort()) return Abandon(into, DictionaryLoadOutcome::TooLarge, lines);
  host.ShowStatus(SummaryText(lines, into.Count()));
  return {DictionaryLoadOutcome::Loaded, lines};
}

std::string LoadFailureMessage(DictionaryLoadOutcome outcome) {
  switch (outcome) {
    case DictionaryLoadOutcome::CannotOpen:
    case DictionaryLoadOutcome::ReadFailed:
      return "Nie mozna otworzyc pliku slownika!";
    case DictionaryLoadOutcome::TooLarge:
      return "Plik slownika jest za duzy!";
    case DictionaryLoadOutcome::Loaded:
    case DictionaryLoadOutcome::Stopped:
      break;
  }
  return "";
}

}  // namespace wirdel::dict
