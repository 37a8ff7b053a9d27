// Something other than a regular file where the settings file should be (a FIFO, which an open
// waits on until something writes to it; a folder; a device that never ends) is left alone: the
// window and --solve go on with the defaults, and say so once on standard error.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <filesystem>
#include <functional>

#include "GameSettings.h"
#include "TempDir.h"

using namespace wirdel::app;
using namespace wirdel::support;

namespace fs = std::filesystem;

namespace {

struct NotARegularFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

const NotARegularFile NotRegularFiles[] = {
    {"Fifo", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    {"Folder", [](const fs::path& file) { fs::create_directory(file); }},
    {"LinkToADeviceThatNeverEnds",
     [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
};

}  // namespace

// The file looked at before QSettings opens it is the one QSettings would have opened.
TEST(SettingsFileGuiTest, TheFileLookedAtIsTheOneQSettingsUses) {
  EXPECT_EQ(settings::SettingsFileName(),
            QSettings(QStringLiteral("pl.wirdel.WirdelPL"), QStringLiteral("pl.wirdel.WirdelPL"))
                .fileName());
}

// "wirdel --solve" without --dictionary reads the chosen list from the settings.
TEST(SettingsFileGuiTest, SolveGoesOnWithTheDefaultsAndOneWarning) {
  for (const NotARegularFile& kind : NotRegularFiles) {
    SCOPED_TRACE(kind.name);
    const TempDir home;
    const fs::path file = home.Path() / "pl.wirdel.WirdelPL" / "pl.wirdel.WirdelPL.conf";
    fs::create_directories(file.parent_path());
    kind.make(file);
    fs::create_directories(home.Path() / "data" / "dict");
    home.Write("data/dict/polish", "kot\n");
    fs::create_directory(home.Path() / "empty");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.Path().string()));
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path().string()));
    environment.insert("XDG_DATA_DIRS", QString::fromStdString((home.Path() / "data").string()));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QString::fromStdString((home.Path() / "empty").string()));
    program.start(QStringLiteral(WIRDEL_PROGRAM), {"--solve", "kotab/cdefg/hijlm/nprsu/wyzae"});
    const bool finished = program.waitForFinished(60000);
    if (!finished) {
      program.kill();
      program.waitForFinished();
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("1\tKOT\t3\n"));
    EXPECT_EQ(program.readAllStandardError().toStdString(),
              "wirdel: " + file.string() +
                  " is not a regular file: the settings are neither read nor written\n");
    EXPECT_FALSE(fs::is_regular_file(file));
  }
}
