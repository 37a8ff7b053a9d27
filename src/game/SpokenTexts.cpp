/*
 * Builds the Polish phrases spoken for squares, the word box, the clock, word paths and shortcuts.
 * The functions keep no state: each puts its text together from its arguments, with SquarePlace
 * and Joined shared by those that name places or lists.
 */
#include "SpokenTexts.h"

#include "BoardSize.h"

namespace wirdel::game {

namespace {

std::string SquarePlace(int row, int column) {
  return "wiersz " + std::to_string(row + 1) + ", kolumna " + std::to_string(column + 1);
}

// The separator goes before each part but the first, so no parts give an empty text and one part
// stands alone.
std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i == 0 ? "" : separator) + parts[i];
  return joined;
}

}  // namespace

std::string SquareSpokenName(const std::string& letter, bool hidden, int row, int column) {
  return "Litera " + (hidden ? std::string("ukryta") : letter) + ", " + SquarePlace(row, column);
}

// A hex escape runs on through any hex digits after it. Here each is followed by a letter outside
// a to f; a text where one is not must be split into two literals.
std::string SquareSpokenRole(bool inWordBeingBuilt) {
  return inWordBeingBuilt ? "Nale\xBFy do budowanego s\xB3owa"
                          : "Nie nale\xBFy do budowanego s\xB3owa";
}

std::string WordBoxSpokenName(const std::string& word) {
  return "Budowane s\xB3owo: " + (word.empty() ? std::string("brak") : word);
}

std::string ClockSpokenName() {
  return "Pozosta\xB3y czas";
}

std::string PathSpokenDescription(const SquarePath& path) {
  std::vector<std::string> places;
  // Square 7 is 7 / 5 = 1 and 7 % 5 = 2, spoken as row 2, column 3.
  for (int square : path) places.push_back(SquarePlace(square / BoardSize, square % BoardSize));
  return "Pola s\xB3owa: " + Joined(places, "; ");
}

std::string ShortcutsSpokenDescription(const std::vector<std::string>& keys) {
  return (keys.size() == 1 ? "Skr\xF3t: " : "Skr\xF3ty: ") + Joined(keys, ", ");
}

}  // namespace wirdel::game
