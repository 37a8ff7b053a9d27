/*
 * Fills the board's squares from a random draw and keeps their labels in step. A square stores its
 * letter apart from the caption its label shows, so a pattern can cover the caption and the letter
 * can be put back later. Every square needs its label before the board is drawn, patterned or
 * painted.
 */
#include "LetterBoard.h"

#include "LetterPool.h"
#include "TileDraw.h"

namespace wirdel::game {

namespace {

template <typename Action>
void ForEachSquare(TBoard& board, Action action) {
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column) action(board[row][column], row, column);
  }
}

}  // namespace

void DrawBoard(TBoard& board, LcgRandom& random) {
  // The same draw as LettersOfBoard makes, so a generator in the same state gives the same
  // letters.
  const PoolTiles tiles = DrawPoolTiles(random);
  ForEachSquare(board, [&](t_LitData& square, int row, int column) {
    const int tile = tiles[static_cast<std::size_t>(row * BoardSize + column)];
    square.Letter = std::string(1, LetterPool[tile]);
    square.PoolIndex = tile;
    square.Label->SetLetterHidden(false);
    square.Label->SetCaption(square.Letter);
    square.Label->SetBackground(White);
    square.Label->SetFontColor(LetterColor(row, column));
  });
}

void ShowPattern(TBoard& board, std::string_view pattern) {
  ForEachSquare(board, [pattern](t_LitData& square, int row, int column) {
    const std::size_t position = static_cast<std::size_t>(row * BoardSize + column);
    // A 7-character pattern covers the first row and two squares of the second; an empty one
    // uncovers the whole board.
    const bool covered = position < pattern.size();
    square.Label->SetLetterHidden(covered);
    square.Label->SetCaption(covered ? std::string(1, pattern[position]) : square.Letter);
  });
}

void ResetSearchMarks(TBoard& board) {
  ForEachSquare(board, [](t_LitData& square, int, int) {
    square.Visited = false;
    square.Label->SetBackground(White);
  });
}

void ApplyLetterColors(TBoard& board) {
  ForEachSquare(board, [](t_LitData& square, int row, int column) {
    square.Label->SetFontColor(LetterColor(row, column));
  });
}

BoardLetters LettersOf(const TBoard& board) {
  BoardLetters letters;
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column) {
      // Taken from the stored letter, so a pattern on show changes nothing.
      letters[static_cast<std::size_t>(row * BoardSize + column)] = board[row][column].Letter;
    }
  }
  return letters;
}

}  // namespace wirdel::game
