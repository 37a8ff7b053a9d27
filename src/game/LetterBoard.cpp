#include "LetterBoard.h"

#include "LetterPool.h"

namespace {

template <typename Action>
void ForEachSquare(TBoard& board, Action action) {
  for (int row = 0; row < BoardSize; ++row) {
    for (int column = 0; column < BoardSize; ++column) action(board[row][column], row, column);
  }
}

bool IsTileUsed(const TBoard& board, int poolIndex) {
  for (const auto& row : board) {
    for (const t_LitData& square : row) {
      if (square.PoolIndex == poolIndex) return true;
    }
  }
  return false;
}

int DrawFreeTile(const TBoard& board, LcgRandom& random) {
  for (;;) {
    const int tile = random.Next();
    if (tile < static_cast<int>(LetterPool.size()) && !IsTileUsed(board, tile)) return tile;
  }
}

}  // namespace

void DrawBoard(TBoard& board, LcgRandom& random) {
  ForEachSquare(board, [](t_LitData& square, int, int) { square.PoolIndex = -1; });
  ForEachSquare(board, [&](t_LitData& square, int row, int column) {
    const int tile = DrawFreeTile(board, random);
    square.Letter = std::string(1, LetterPool[tile]);
    square.PoolIndex = tile;
    square.Label->SetCaption(square.Letter);
    square.Label->SetBackground(clWhite);
    square.Label->SetFontColor(LetterColor(row, column));
  });
}

void ShowPattern(TBoard& board, std::string_view pattern) {
  ForEachSquare(board, [pattern](t_LitData& square, int row, int column) {
    const std::size_t position = static_cast<std::size_t>(row * BoardSize + column);
    square.Label->SetCaption(position < pattern.size() ? std::string(1, pattern[position])
                                                       : square.Letter);
  });
}

void ResetSearchMarks(TBoard& board) {
  ForEachSquare(board, [](t_LitData& square, int, int) {
    square.Visited = false;
    square.Label->SetBackground(clWhite);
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
      letters[static_cast<std::size_t>(row * BoardSize + column)] = board[row][column].Letter;
    }
  }
  return letters;
}
