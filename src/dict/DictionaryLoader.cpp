#include "DictionaryLoader.h"

#include <optional>
#include <string_view>

#include "LineDecoder.h"
#include "ListLineReader.h"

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

DictionaryLoadResult Abandon(WordList& into, DictionaryLoadOutcome outcome, std::int64_t lines) {
  into.Clear();
  return {outcome, lines};
}

}  // namespace

DictionaryLoadResult LoadDictionary(const std::string& path, const int& maxWordLength,
                                    LongWorkHost& host, WordList& into) {
  into.Clear();
  ListLineReader file;
  if (!file.Open(path)) return {DictionaryLoadOutcome::CannotOpen, 0};
  const std::int64_t size = file.GetSize();
  std::int64_t consumed = 0;
  std::int64_t lines = 0;
  LineDecoder decoder;
  for (;;) {
    const TFile::Line line = file.ReadLine();
    if (file.ReadFailed()) return Abandon(into, DictionaryLoadOutcome::ReadFailed, lines);
    if (line.consumed <= 0) break;
    const std::optional<std::string_view> word =
        decoder.WordOf(line.text, file.Encoding(), maxWordLength);
    if (word && !into.AddUpperCase(*word))
      return Abandon(into, DictionaryLoadOutcome::TooLarge, lines);
    ++lines;
    consumed += line.consumed;
    if (lines % LinesPerProgressReport == 0 &&
        ReportAndAskStop(host, ProgressText(consumed, size))) {
      return Abandon(into, DictionaryLoadOutcome::Stopped, lines);
    }
  }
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
