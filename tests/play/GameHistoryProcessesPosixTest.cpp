// Two processes finishing games at once, as two windows can: their lines never interleave.
// POSIX processes, by fork, let go together through a pipe.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ConcurrentAppends.h"
#include "TempDir.h"

using namespace wirdel::support;

TEST(GameHistory, TwoProcessesAppendingAtOnceGiveWholeLines) {
  TempDir dir;
  const std::string path = (dir.Path() / "games.jsonl").string();
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t children[AppendingProcesses];
  for (int process = 1; process <= AppendingProcesses; ++process) {
    pid_t& child = children[process - 1];
    child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      char go;
      const bool started = read(start[0], &go, 1) == 1;
      _exit(AppendGamesOf(process, path) && started ? 0 : 1);
    }
  }
  ASSERT_EQ(write(start[1], "gg", AppendingProcesses), AppendingProcesses);
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  close(start[0]);
  close(start[1]);
  ExpectWholeLinesOfBoth(path);
}
