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

namespace wirdel::support {

// `rowMajor` holds one Windows-1250 letter per square.
inline game::BoardLetters BoardOf(std::string_view rowMajor) {
  game::BoardLetters board;
  for (int square = 0; square < game::SquareCount; ++square)
    board[square] = std::string(1, rowMajor[square]);
  return board;
}

// Draws boards as the game does, from a given seed.
class PoolBoards {
 public:
  explicit PoolBoards(std::uint32_t seed) { random_.Seed(seed); }

  game::BoardLetters Next() {
    const game::PoolTiles tiles = game::DrawPoolTiles(random_);
    game::BoardLetters board;
    for (std::size_t square = 0; square < tiles.size(); ++square)
      board[square] = std::string(1, game::LetterPool[tiles[square]]);
    return board;
  }

 private:
  game::LcgRandom random_;
};

// Boards of few letters, where texts repeat most and the search has the most to prove: the one
// board of a single letter, then five boards each of two and of three letters at random. The
// benchmark times them and the tests pin their results.
struct FewLetterBoards {
  std::string_view letters;
  std::vector<game::BoardLetters> boards;
};

inline std::vector<FewLetterBoards> BoardsOfFewLetters() {
  std::vector<FewLetterBoards> sets = {{"A", {BoardOf(std::string(game::SquareCount, 'A'))}}};
  std::mt19937 random(7);
  for (std::string_view letters : {"AB", "ABC"}) {
    FewLetterBoards& set = sets.emplace_back(FewLetterBoards{letters, {}});
    for (int n = 0; n < 5; ++n) {
      std::string squares;
      while (squares.size() < game::SquareCount) squares += letters[random() % letters.size()];
      set.boards.push_back(BoardOf(squares));
    }
  }
  return sets;
}

inline dict::WordList SortedWords(const std::vector<std::string>& words) {
  dict::WordList list;
  for (const std::string& word : words) list.AddUpperCase(word);
  list.Sort();
  return list;
}

}  // namespace wirdel::support
