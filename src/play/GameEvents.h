// What other code may learn of a game's course without a window: a game began, a word was
// scored, the game ended. Each is raised exactly once, after the model has shown it, so a
// listener sees the state the player sees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BoardLetters.h"
#include "BoardNumber.h"
#include "ScoredRow.h"

namespace wirdel::play {

struct GameBegan {
  game::BoardLetters letters;
  // Every board has one; optional for listeners written before boards were numbered.
  std::optional<game::BoardNumber> boardNumber;
  bool daily = false;  // the board of the day
};

struct WordScored {
  ScoredRow row;
  int tableRow = 0;  // the grid row that lists it; the header is row 0
  int totalScore = 0;
  bool byComputer = false;  // listed by "Komputer" rather than submitted by the player
};

// Only a game that ran out of time or was ended ("Zakończ grę") ends; one abandoned for a new game
// or a closed window does not.
struct GameEnded {
  game::BoardLetters letters;
  int maxWordLength = 0;  // the box's value when the game ended
  std::vector<ScoredRow> rows;
  int totalScore = 0;
  int secondsPlayed = 0;         // clock ticks that counted a second of the game
  std::optional<int> timeLimit;  // the game's length in seconds; none without a limit
  int shortestWord = 1;
  bool properNamesKept = true;  // the list in use was loaded with them
  game::BoardNumber boardNumber = 0;
  bool daily = false;
};

class GameObserver {
 public:
  virtual ~GameObserver() = default;
  virtual void OnGameBegan(const GameBegan&) {}
  virtual void OnWordScored(const WordScored&) {}
  virtual void OnGameEnded(const GameEnded&) {}
};

}  // namespace wirdel::play
