// A bare "wirdel" hands over to the window program in the same process, under the launcher's own
// name, and says why when the window program cannot be found.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"

using namespace wirdel::support;

namespace {

std::string FirstArgument(qint64 pid) {
  std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
  std::string argument;
  std::getline(cmdline, argument, '\0');
  return argument;
}

// The program file the process runs now, or empty once it has gone.
std::filesystem::path RunningProgram(qint64 pid) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
}

QProcessEnvironment OffscreenEnvironment(const TempDir& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("HOME", QString::fromStdString(home.Path().string()));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path().string()));
  return environment;
}

}  // namespace

TEST(WindowLauncherGuiTest, ABareWirdelBecomesTheWindowProgramUnderItsOwnName) {
  const TempDir home;
  QProcess program;
  program.setProcessEnvironment(OffscreenEnvironment(home));
  program.start(QStringLiteral(WIRDEL_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted());
  const std::filesystem::path window = std::filesystem::canonical(WIRDEL_WINDOW_PROGRAM);
  // The hand-over happens at once, but a sanitized start is slow; and for a moment after it the
  // process already runs the new file while its arguments are not set up yet.
  auto handedOver = [&] {
    return RunningProgram(program.processId()) == window &&
           !FirstArgument(program.processId()).empty();
  };
  for (int waited = 0; waited < 600 && !handedOver(); ++waited) QThread::msleep(50);
  EXPECT_EQ(RunningProgram(program.processId()), window);
  EXPECT_EQ(FirstArgument(program.processId()), WIRDEL_PROGRAM);
  // The window stays open until it is closed.
  EXPECT_FALSE(program.waitForFinished(500));
  program.kill();
  program.waitForFinished();
}

TEST(WindowLauncherGuiTest, WithoutTheWindowProgramABareWirdelSaysWhy) {
  const TempDir folder;
  const std::filesystem::path alone = folder.Path() / "wirdel";
  std::filesystem::copy_file(WIRDEL_PROGRAM, alone);
  QProcess program;
  program.setProcessEnvironment(OffscreenEnvironment(folder));
  program.start(QString::fromStdString(alone.string()), {});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  const QString error = QString::fromUtf8(program.readAllStandardError());
  EXPECT_TRUE(error.startsWith("wirdel: cannot open the window: ")) << error.toStdString();
  EXPECT_TRUE(error.endsWith("/wirdel-window: No such file or directory\n")) << error.toStdString();
  EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
}
