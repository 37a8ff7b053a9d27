// Two processes finishing games at once, as two windows can: their lines never interleave.
// POSIX processes; the Windows appends (FILE_APPEND_DATA) need a test of their own processes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameHistory.h"
#include "TempDir.h"

using namespace wirdel::game;
using namespace wirdel::play;
using namespace wirdel::support;

namespace {

// Long lines, so a write that were not whole would show.
GameRecord LongGame(int process, int game) {
  GameRecord record;
  record.played = "2026-12-19T18:05:09+01:00";
  record.number = static_cast<BoardNumber>(process * 1000 + game);
  record.letters = std::string(25, 'A');
  for (int word = 0; word < 300; ++word) record.words.push_back({"S\xA3OWO", word});
  return record;
}

}  // namespace

TEST(GameHistory, TwoProcessesAppendingAtOnceGiveWholeLines) {
  TempDir dir;
  const std::string path = (dir.Path() / "games.jsonl").string();
  constexpr int Games = 100;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t children[2];
  for (int process = 0; process < 2; ++process) {
    children[process] = fork();
    ASSERT_NE(children[process], -1);
    if (children[process] == 0) {
      char go;
      bool all = read(start[0], &go, 1) == 1;
      for (int game = 0; game < Games; ++game)
        all = AppendGameRecord(path, LongGame(process + 1, game)) && all;
      _exit(all ? 0 : 1);
    }
  }
  ASSERT_EQ(write(start[1], "gg", 2), 2);
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  close(start[0]);
  close(start[1]);

  const GameHistory history = ReadGameHistory(path);
  EXPECT_EQ(history.unreadableLines, 0);
  ASSERT_EQ(history.games.size(), 2u * Games);
  int next[2] = {0, 0};
  for (const GameRecord& game : history.games) {
    const int process = static_cast<int>(game.number / 1000) - 1;
    // Each process's games in the order it appended them.
    EXPECT_EQ(game, LongGame(process + 1, next[process]++));
  }
}
