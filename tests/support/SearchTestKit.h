// What the computer search tests and its benchmark share: a host that records
// what the search shows and can ask it to stop, boards written as 25-letter texts
// or drawn from the tile pool as the game draws them, and word lists made from a
// few words.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "BoardLetters.h"
#include "LcgRandom.h"
#include "LetterPool.h"
#include "LongWorkHost.h"
#include "TileDraw.h"
#include "WordList.h"

class RecordingHost : public LongWorkHost {
 public:
  // Asks to stop once `pumps` pumps have happened; never when negative.
  explicit RecordingHost(int stopAfterPumps = -1) : stopAfterPumps_(stopAfterPumps) {}

  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void PumpEvents() override { ++pumps; }
  bool StopRequested() const override { return pumps == stopAfterPumps_; }

  std::vector<std::string> statuses;
  int pumps = 0;

 private:
  int stopAfterPumps_;
};

inline BoardLetters BoardOf(std::string_view rowMajor) {
  BoardLetters board;
  for (int square = 0; square < 25; ++square) board[square] = std::string(1, rowMajor[square]);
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
  for (const std::string& word : words) list.Add(word);
  list.Sort();
  return list;
}
