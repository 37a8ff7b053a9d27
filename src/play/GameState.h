// The state of one game window, field for field as the window class has always shown it. The
// window holds it (programs outside this repository read it there by these names), and the model
// it hands it to is the only code that changes it: one copy, never two kept in step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "LetterBoard.h"
#include "WordList.h"

namespace wirdel::play {

struct GameState {
  std::string CurrentWord;
  game::TBoard Board;
  int LastRow = -1;
  int LastCol = -1;
  int TotalScore = 0;
  int SecondsLeft = 0;
  int MaxWordLength = 5;
  // The last search's progress point. Nothing here reads it; it stays for programs outside this
  // repository.
  float ProgressBase = 0;
  float ProgressStep = 0;
  std::unique_ptr<dict::WordList> Dictionary = std::make_unique<dict::WordList>();
  // The last search's listed words, unread here and kept for the same reason.
  std::vector<std::string> FoundWords;
};

}  // namespace wirdel::play
