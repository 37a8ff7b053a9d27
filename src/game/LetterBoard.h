// The 5 x 5 board: each square's letter, the pool tile it came from and its
// search mark, bound to the label that shows it; drawing a new board and
// showing a pattern over the letters without losing them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "BoardLetters.h"
#include "LcgRandom.h"
#include "SquareView.h"

namespace wirdel::game {

struct t_LitData {
  SquareView* Label = nullptr;  // not owned
  std::string Letter = "?";
  int PoolIndex = -1;
  // Set by nothing (the search keeps its own marks); stays because the window's header shows it.
  bool Visited = false;
};

using TBoard = std::array<std::array<t_LitData, BoardSize>, BoardSize>;

// Draws 25 distinct tiles from the letter pool in row-major order and shows
// them on white squares in their letter colours.
void DrawBoard(TBoard& board, LcgRandom& random);

// Shows `pattern` over the squares, row-major, hiding their letters; squares
// past its end show their own letters. Letters and colours are left as they are.
void ShowPattern(TBoard& board, std::string_view pattern);

// Paints every square white; the Visited flags it also clears are never set.
void ResetSearchMarks(TBoard& board);

void ApplyLetterColors(TBoard& board);

// The squares' letters in row-major order, as the computer search reads them.
BoardLetters LettersOf(const TBoard& board);

}  // namespace wirdel::game
