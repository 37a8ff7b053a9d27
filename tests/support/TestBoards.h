// Boards for tests and benchmarks: written as 25-letter texts, or drawn from the tile pool as
// the game draws them; and word lists made from a few words.
#pragma once

#include <cstdint>
#include <random>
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

// Boards of few letters, where texts repeat most and the search has the most to prove: the one
// board of a single letter, then five boards each of two and of three letters at random. The
// benchmark times them and the tests pin their results.
struct FewLetterBoards {
  std::string_view letters;
  std::vector<BoardLetters> boards;
};

inline std::vector<FewLetterBoards> BoardsOfFewLetters() {
  std::vector<FewLetterBoards> sets = {{"A", {BoardOf(std::string(SquareCount, 'A'))}}};
  std::mt19937 random(7);
  for (std::string_view letters : {"AB", "ABC"}) {
    FewLetterBoards& set = sets.emplace_back(FewLetterBoards{letters, {}});
    for (int n = 0; n < 5; ++n) {
      std::string squares;
      while (squares.size() < SquareCount) squares += letters[random() % letters.size()];
      set.boards.push_back(BoardOf(squares));
    }
  }
  return sets;
}

inline WordList SortedWords(const std::vector<std::string>& words) {
  WordList list;
  for (const std::string& word : words) list.AddUpperCase(word);
  list.Sort();
  return list;
}
