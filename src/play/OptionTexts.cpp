/*
 * Composes the Polish option texts from counts and fixed phrases. GameLengthName and LettersName
 * pick their noun form through Counted, and the two longer texts build on them.
 */
#include "OptionTexts.h"

namespace wirdel::play {

namespace {

// Polish counts take one form for one, another for two to four, a third for the rest.
std::string Counted(int count, const char* one, const char* twoToFour, const char* many) {
  const char* form = count == 1 ? one : count >= 2 && count <= 4 ? twoToFour : many;
  return std::to_string(count) + " " + form;
}

}  // namespace

std::string GameLengthName(std::optional<int> gameSeconds) {
  if (!gameSeconds) return "bez limitu";
  // Integer division drops any part of a minute: 300 seconds give "5 minut", 180 give "3 minuty".
  return Counted(*gameSeconds / 60, "minuta", "minuty", "minut");
}

std::string LettersName(int count) {
  return Counted(count, "litera", "litery", "liter");
}

std::string OptionsSummary(const PlaySettings& options, bool leaveOutProperNames) {
  // Splitting the literals after \xB3 keeps the next "a" out of the hex escape.
  return "Czas gry: " + GameLengthName(options.gameSeconds) +
         "; najkr\xF3tsze s\xB3owo: " + LettersName(options.shortestWord) + "; " +
         (leaveOutProperNames ? "bez nazw w\xB3"
                                "asnych."
                              : "z nazwami w\xB3"
                                "asnymi.");
}

std::optional<std::string> NothingToFindNote(int shortestWord, int maxWordLength) {
  // Equal lengths need no note: 5 against 5 gives none, 5 against 4 gives one.
  if (shortestWord <= maxWordLength) return std::nullopt;
  return "Najkr\xF3tsze s\xB3owo (" + LettersName(shortestWord) +
         ") jest d\xB3u\xBFsze ni\xBF ta d\xB3ugo\x9C\xE6: Komputer nie znajdzie \xBF"
         "adnego s\xB3owa.";
}

}  // namespace wirdel::play
