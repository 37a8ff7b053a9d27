#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "TempDir.h"

using namespace wirdel::support;

int main(int argc, char** argv) {
  // Without a display Qt would abort; the tests need none.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QStandardPaths::setTestModeEnabled(true);
  // A game installed on this machine must not lend its word list to a test that has none.
  const TempDir noInstalledGame;
  setenv("XDG_DATA_DIRS", noInstalledGame.Path().c_str(), 1);
  // Nor may the player's settings (the list they chose), and the tests' must not reach them.
  const TempDir noPlayersHome;
  setenv("HOME", noPlayersHome.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (noPlayersHome.Path() / ".config").c_str(), 1);
  // Nor may the games the tests play reach the player's history.
  setenv("XDG_DATA_HOME", (noPlayersHome.Path() / ".local" / "share").c_str(), 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
