// Boards for tests and benchmarks: written as 25-letter texts, or drawn from the tile pool as
// the game draws them; and word lists made from a few words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BoardLetters.h"
#include "LcgRandom.h"
#include "LetterPool.h"
#include "TileDraw.h"
#include "WordList.h"

// `rowMajor` holds one Windows-1250 letter per square.
inline BoardLetters BoardOf(std::string_view rowMajor) {
  BoardLetters board;
  for (int square = 0; square < SquareCount; ++square)
    board[square] = std::string(1, rowMajor[square]);
  return board;
}

// Draws boards as the game does, from a given seed.
class PoolBoards {
 public:
  explicit PoolBoards(std::uint32_t seed) { random_.Seed(seed); }

  BoardLetters Next() {
    const PoolTiles tiles = DrawPoolTiles(random_);
    BoardLetters board;
    for (std::size_t square = 0; square < tiles.size(); ++square)
      board[square] = std::string(1, LetterPool[tiles[square]]);
    return board;
  }

 private:
  LcgRandom random_;
};

inline WordList SortedWords(const std::vector<std::string>& words) {
  WordList list;
  for (const std::string& word : words) list.AddUpperCase(word);
  list.Sort();
  return list;
}
