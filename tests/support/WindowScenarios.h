// Played sequences that every window must show alike, as one table both windows' tests run on
// their real controls: clicks, buttons, keys and clock ticks, then what the window shows. Texts
// are Windows-1250, as the game's; each window's runner converts them where it compares.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace wirdel::support {

// K O T in the top row's first three squares, row-major, the rest filler.
inline const std::string ScenarioKotBoard =
    "KOTAB"
    "CDEFG"
    "HIJLM"
    "NPRSU"
    "WYZAE";

enum class WindowButton { Slownik, NowaGra, Pauza, Komputer };
enum class WindowKey { Backspace, Escape, Enter, Space };

struct WindowStep {
  enum class Kind { Click, Press, Ticks, Type, Key, Game } kind;
  int row = 0, column = 0;                      // Click
  WindowButton button = WindowButton::NowaGra;  // Press
  int ticks = 0;                                // Ticks
  std::string letters{};  // Type (typed as characters, so lower case too), Game (the board)
  WindowKey key = WindowKey::Enter;  // Key
};

// "Nowa gra", then these 25 letters on the board.
inline WindowStep NewGameOn(const std::string& board = ScenarioKotBoard) {
  return {.kind = WindowStep::Kind::Game, .letters = board};
}
inline WindowStep ClickAt(int row, int column) {
  return {.kind = WindowStep::Kind::Click, .row = row, .column = column};
}
inline WindowStep PressButton(WindowButton button) {
  return {.kind = WindowStep::Kind::Press, .button = button};
}
inline WindowStep TickTimes(int ticks) {
  return {.kind = WindowStep::Kind::Ticks, .ticks = ticks};
}
inline WindowStep TypeText(const std::string& letters) {
  return {.kind = WindowStep::Kind::Type, .letters = letters};
}
inline WindowStep PressKey(WindowKey key) {
  return {.kind = WindowStep::Kind::Key, .key = key};
}

using TableRow = std::array<std::string, 3>;

// What the window shows after the steps; a field left empty is not looked at.
struct WindowView {
  std::optional<std::string> status{};
  std::optional<std::string> word{};  // the word box
  std::optional<std::string> clock{};
  std::optional<bool> clockRunning{};
  std::optional<std::string> captions{};        // all 25, row-major
  std::optional<std::vector<TableRow>> rows{};  // below the header, the total row last
};

struct WindowScenario {
  const char* name;
  std::vector<std::string> dictionary;
  std::vector<WindowStep> steps;
  WindowView shown;
};

const std::vector<WindowScenario>& WindowScenarios();

// GoogleTest names a case's parameter by this; without it, it prints the struct's bytes, padding
// and all, which memcheck rightly reports as uninitialised reads.
inline void PrintTo(const WindowScenario& scenario, std::ostream* out) {
  *out << scenario.name;
}

}  // namespace wirdel::support
