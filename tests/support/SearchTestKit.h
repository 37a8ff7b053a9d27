// What the computer search tests and its benchmark share: a host that records
// what the search shows and can ask it to stop, boards written as 25-letter texts
// or drawn from the tile pool as the game draws them, and word lists made from a
// few words.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "BoardLetters.h"
#include "LetterPool.h"
#include "LongWorkHost.h"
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

// Draws boards as the game does: 25 distinct tiles of the pool, in row-major order.
class PoolBoards {
 public:
  explicit PoolBoards(std::uint32_t seed) : state_(seed) {}

  BoardLetters Next() {
    std::vector<int> used;
    std::string letters;
    while (letters.size() < 25) {
      const int tile = Draw();
      if (tile >= static_cast<int>(LetterPool.size()) ||
          std::find(used.begin(), used.end(), tile) != used.end())
        continue;
      used.push_back(tile);
      letters += LetterPool[tile];
    }
    return BoardOf(letters);
  }

 private:
  int Draw() {
    state_ = state_ * 22695477u + 1u;
    return (state_ >> 16) & 0x7FFF;
  }

  std::uint32_t state_;
};

inline WordList SortedWords(const std::vector<std::string>& words) {
  WordList list;
  for (const std::string& word : words) list.Add(word);
  list.Sort();
  return list;
}
