// A bare "wirdel" hands over to the window program in the same process, under the launcher's own
// name, and says why when the window program cannot be found; it never starts itself again, nor
// a program from another folder or the current one. Layouts of copies and links in a temporary
// folder stand for the places a player may put the programs.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDir.h"

using namespace wirdel::support;
namespace fs = std::filesystem;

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

struct LauncherRun {
  bool finished;
  int exitCode;
  std::string out;
  std::string err;
};

// `command` with no arguments but `arguments`, from `folder`, given a minute at most: a launcher
// that starts itself again and again never finishes.
LauncherRun RunFrom(const fs::path& folder, const QString& command,
                    const QStringList& arguments = {}) {
  const TempDir home;
  QProcess program;
  program.setProcessEnvironment(OffscreenEnvironment(home));
  program.setWorkingDirectory(QString::fromStdString(folder.string()));
  program.start(command, arguments);
  const bool finished = program.waitForFinished(60000);
  if (!finished) {
    program.kill();
    program.waitForFinished();
  }
  return {finished, finished ? program.exitCode() : -1,
          program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

LauncherRun RunBare(const fs::path& launcher) {
  return RunFrom(launcher.parent_path(), QString::fromStdString(launcher.string()));
}

// A program that only says it ran, where a player or another user may put one.
void PlantProgram(const fs::path& where) {
  fs::create_directories(where.parent_path());
  TempDir::WriteFile(where, "#!/bin/sh\necho planted program ran\n");
  fs::permissions(where, fs::perms::owner_all);
}

fs::path CopyOf(const fs::path& program, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(program, to);
  return to;
}

// The launcher refused with its message about `program`, and ran nothing.
void ExpectRefused(const LauncherRun& run, const std::string& program, const std::string& why) {
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("wirdel: cannot open the window: " + program + ": " + why + "\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "");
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

// In the window program's place, a link to the launcher or a copy of it would start the launcher
// again and again.
TEST(WindowLauncherGuiTest, ALauncherInTheWindowProgramsPlaceIsRefused) {
  const std::function<void(const fs::path&, const fs::path&)> layouts[] = {
      [](const fs::path& launcher, const fs::path& window) {
        fs::create_symlink(launcher.filename(), window);
      },
      [](const fs::path& launcher, const fs::path& window) { fs::copy_file(launcher, window); },
      [](const fs::path& launcher, const fs::path& window) {
        fs::create_hard_link(launcher, window);
      },
  };
  for (const auto& layout : layouts) {
    const TempDir folder;
    const fs::path launcher = CopyOf(WIRDEL_PROGRAM, folder.Path() / "wirdel");
    const fs::path window = folder.Path() / "wirdel-window";
    layout(launcher, window);
    ExpectRefused(RunBare(launcher), window.string(),
                  "it is not the window program but wirdel again");
  }
}

// Only where the launcher's build put the window program is it looked for: a program above a
// copied launcher, or beside the installed one, may be anybody's.
TEST(WindowLauncherGuiTest, AWindowProgramInAnotherFolderIsNeverRun) {
  const TempDir shared;
  const fs::path built = CopyOf(WIRDEL_PROGRAM, shared.Path() / "wirdel" / "wirdel");
  PlantProgram(shared.Path() / "libexec" / "wirdel" / "wirdel-window");
  ExpectRefused(RunBare(built), (built.parent_path() / "wirdel-window").string(),
                "No such file or directory");

  const TempDir prefix;
  const fs::path installed = CopyOf(WIRDEL_INSTALLED_PROGRAM, prefix.Path() / "bin" / "wirdel");
  PlantProgram(installed.parent_path() / "wirdel-window");
  const LauncherRun run = RunBare(installed);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("wirdel: cannot open the window: "), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(installed.parent_path().string() + "/wirdel-window:"), std::string::npos)
      << run.err;
}

// Without /proc the launcher cannot tell its own folder, and the current one is the player's (or
// anybody's): a mount namespace with an empty /proc, where this machine lets a test make one.
TEST(WindowLauncherGuiTest, WithoutItsOwnFolderTheLauncherRunsNothingFromTheCurrentOne) {
  const TempDir folder;
  const fs::path current = folder.Path() / "current";
  fs::create_directory(current);
  if (RunFrom(current, "unshare", {"-m", "--propagation", "private", "true"}).exitCode != 0)
    GTEST_SKIP() << "no mount namespace for this user";
  PlantProgram(current / "wirdel-window");
  PlantProgram(folder.Path() / "libexec" / "wirdel" / "wirdel-window");
  const LauncherRun run = RunFrom(
      current, "unshare",
      {"-m", "--propagation", "private", "sh", "-c",
       "mount -t tmpfs none /proc || exit 77; exec \"$0\"", QStringLiteral(WIRDEL_PROGRAM)});
  if (run.exitCode == 77) GTEST_SKIP() << "/proc cannot be hidden: " << run.err;
  ExpectRefused(run, "/proc/self/exe", "No such file or directory");
}
