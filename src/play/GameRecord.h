// One finished game as the history keeps it: when, which board, at what length, how long, the
// table's words and points, and what the board held. Text is Windows-1250 as everywhere in the
// core, except the word list's file name, which is a file name (UTF-8).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BoardNumber.h"
#include "PlaySettings.h"
#include "ShortestWord.h"

namespace wirdel::play {

struct RecordedWord {
  std::string word;
  int points = 0;
  bool operator==(const RecordedWord&) const = default;
};

struct RecordedDictionary {
  std::string file;        // the list's file name, without its folder
  std::int64_t words = 0;  // the words it stored
  bool operator==(const RecordedDictionary&) const = default;
};

struct GameRecord {
  std::string played;  // local date and time, ISO 8601 with its offset
  game::BoardNumber number = 0;
  bool daily = false;   // the board of the day
  std::string letters;  // the 25 letters, row by row
  int maxLength = 0;
  int seconds = 0;                  // the seconds played
  std::vector<RecordedWord> words;  // in the table's order
  int total = 0;
  // What "Komputer" would total on a fresh table at that length; none with no list loaded.
  std::optional<int> possible;
  std::optional<RecordedDictionary> dictionary;  // none when no list was loaded
  // The options it was played by; a line written before they existed reads as their defaults.
  int shortest = 1;                    // the shortest word counted
  std::optional<int> timeLimit = 300;  // in seconds; none without a limit
  bool properNames = true;             // the list kept its proper names
  bool operator==(const GameRecord&) const = default;
};

}  // namespace wirdel::play
