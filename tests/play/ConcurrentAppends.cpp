/*
 * Builds the games that two processes append to one history file, appends them, and then checks
 * the finished file. Each game carries its process and place in its number, so the reader can sort
 * the mixed lines out again.
 */
#include "ConcurrentAppends.h"

#include <gtest/gtest.h>

#include "GameHistory.h"

namespace wirdel::support {

play::GameRecord LongGame(int process, int game) {
  play::GameRecord record;
  record.played = "2026-12-19T18:05:09+01:00";
  // Game 42 of process 1 is 1042, and 1042 / 1000 gives the process back; with 100 games each the
  // ranges cannot meet.
  record.number = static_cast<game::BoardNumber>(process * 1000 + game);
  record.letters = std::string(25, 'A');
  for (int word = 0; word < 300; ++word) record.words.push_back({"S\xA3OWO", word});
  return record;
}

bool AppendGamesOf(int process, const std::string& path) {
  bool all = true;
  // The append stands before `&& all`, so the remaining games are still written after one fails.
  for (int game = 0; game < GamesPerProcess; ++game)
    all = play::AppendGameRecord(path, LongGame(process, game)) && all;
  return all;
}

void ExpectWholeLinesOfBoth(const std::string& path) {
  const play::GameHistory history = play::ReadGameHistory(path);
  EXPECT_EQ(history.unreadableLines, 0);
  ASSERT_EQ(history.games.size(), std::size_t{AppendingProcesses * GamesPerProcess});
  // The next game due from each process: lines of the two may alternate freely, but each process's
  // own must come in order.
  int next[AppendingProcesses] = {};
  for (const play::GameRecord& game : history.games) {
    const int process = static_cast<int>(game.number / 1000);
    ASSERT_TRUE(process >= 1 && process <= AppendingProcesses) << game.number;
    EXPECT_EQ(game, LongGame(process, next[process - 1]++));
  }
}

}  // namespace wirdel::support
