#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "GuiHelpers.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::support;

namespace fs = std::filesystem;

namespace {

const char CannotOpenMessage[] = "Nie mozna otworzyc pliku slownika!";

struct HostileFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
  QString status;  // the final status line ("" when a message box is expected)
  bool cannotOpen;
};

void PrintTo(const HostileFile& file, std::ostream* out) {
  *out << file.name;
}

const HostileFile HostileFiles[] = {
    {"Empty", [](const fs::path& f) { TempDir::WriteFile(f, ""); },
     "Wczytano 0 slow (z tego zapisano 0)", false},
    // Blank lines trim to empty entries, which fit any length of 0 or more.
    {"OnlyBlanksAndLineEnds", [](const fs::path& f) { TempDir::WriteFile(f, " \r\n\t \n  \n"); },
     "Wczytano 3 slow (z tego zapisano 3)", false},
    // CR, CR LF, LF NUL, NUL: each line end takes every kind at most once.
    {"LineEndSoup",
     [](const fs::path& f) { TempDir::WriteFile(f, std::string("\r\r\n\n\0\0", 6)); },
     "Wczytano 4 slow (z tego zapisano 4)", false},
    {"TenMegabyteLineWithoutLineEnd",
     [](const fs::path& f) { TempDir::WriteFile(f, std::string(10 << 20, 'x')); },
     "Wczytano 1 slow (z tego zapisano 0)", false},
    // żółw in UTF-8 is decoded to the four letters it has in Windows-1250, and stored.
    {"Utf8Text",
     [](const fs::path& f) { TempDir::WriteFile(f, "\xC5\xBC\xC3\xB3\xC5\x82w\nkot\n"); },
     "Wczytano 2 slow (z tego zapisano 2)", false},
    // A file that begins with a UTF-16 byte order mark is refused as one that cannot be opened.
    {"Utf16Text",
     [](const fs::path& f) { TempDir::WriteFile(f, std::string("\xFF\xFEk\0o\0t\0\n\0", 10)); }, "",
     true},
    {"LastLineWithoutLineEnd", [](const fs::path& f) { TempDir::WriteFile(f, "kot\npies"); },
     "Wczytano 2 slow (z tego zapisano 2)", false},
    {"Directory", [](const fs::path& f) { fs::create_directory(f); }, "", true},
    {"Fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, "", true},
    {"DanglingLink", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone", f); }, "",
     true},
};

class HostileDictionaryGuiTest : public WindowFixture,
                                 public ::testing::WithParamInterface<HostileFile> {
 protected:
  HostileDictionaryGuiTest() : inFolder(folder.Path()) {}
  fs::path File() const { return folder.Path() / "slowa-win.txt"; }

  TempDir folder;
  CurrentDirectory inFolder;
  MessageBoxAnswerer answerer;
};

QRegularExpressionMatch FinalCounts(const QString& status) {
  static const QRegularExpression counts("^Wczytano (\\d+) slow \\(z tego zapisano (\\d+)\\)$");
  return counts.match(status);
}

}  // namespace

TEST_P(HostileDictionaryGuiTest, EndsInAClearOutcomeAndTheWindowGoesOn) {
  const HostileFile& hostile = GetParam();
  SetDictionary({"KOT"});
  hostile.make(File());
  const QString statusBefore = Status();
  Press("ButtonSlownik");

  if (hostile.cannotOpen) {
    EXPECT_EQ(answerer.texts, QStringList{CannotOpenMessage});
    EXPECT_EQ(Status(), statusBefore);
    EXPECT_EQ(form->Dictionary->Count(), 0u);
  } else {
    EXPECT_TRUE(answerer.texts.isEmpty());
    EXPECT_EQ(Status(), hostile.status);
    EXPECT_EQ(form->Dictionary->Count(), FinalCounts(Status()).captured(2).toULongLong());
  }
  // The window is still there for the player.
  EXPECT_TRUE(Find<QPushButton>("ButtonSlownik")->isEnabled());
  Press("ButtonLosuj");
  EXPECT_TRUE(ClockRunning());
  ClickSquare(2, 2);
  EXPECT_EQ(form->CurrentWord.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDictionaryGuiTest, ::testing::ValuesIn(HostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class ChangingDictionaryGuiTest : public WindowFixture {
 protected:
  ChangingDictionaryGuiTest() : inFolder(folder.Path()) {}
  fs::path File() const { return folder.Path() / "slowa-win.txt"; }
  TPanel* StatusPanel() const { return Find<TPanel>("PanelStatus"); }

  // Loads the file, doing `meddle` once at the first progress report.
  QString LoadMeddlingOnce(const std::function<void()>& meddle) {
    bool done = false;
    StatusRecorder recorder(StatusPanel(), [&](const QString& caption) {
      if (done || !caption.startsWith("Czytam")) return;
      done = true;
      meddle();
    });
    Press("ButtonSlownik");
    EXPECT_TRUE(done);
    return Status();
  }

  TempDir folder;
  CurrentDirectory inFolder;
  MessageBoxAnswerer answerer;
};

}  // namespace

TEST_F(ChangingDictionaryGuiTest, RandomBytesLoadWithCountsThatAddUp) {
  std::mt19937 random(20261215);
  std::string bytes(50 << 20, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  TempDir::WriteFile(File(), bytes);
  Press("ButtonSlownik");
  const auto counts = FinalCounts(Status());
  ASSERT_TRUE(counts.hasMatch()) << Status().toStdString();
  EXPECT_GT(counts.captured(1).toLongLong(), 40000);
  EXPECT_EQ(form->Dictionary->Count(), counts.captured(2).toULongLong());
  EXPECT_TRUE(answerer.texts.isEmpty());
}

TEST_F(ChangingDictionaryGuiTest, AFileCutShortByAnotherProgramLoadsWhatWasThere) {
  TempDir::WriteFile(File(), RepeatedLines("kot\n", 200000));
  const QString status = LoadMeddlingOnce([this] { fs::resize_file(File(), 4 * 100000); });
  const auto counts = FinalCounts(status);
  ASSERT_TRUE(counts.hasMatch()) << status.toStdString();
  const long long lines = counts.captured(1).toLongLong();
  EXPECT_GE(lines, 40000);
  EXPECT_LT(lines, 200000);
  EXPECT_EQ(counts.captured(2).toLongLong(), lines);
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
}

TEST_F(ChangingDictionaryGuiTest, AFileDeletedWhileLoadingIsReadToItsEnd) {
  TempDir::WriteFile(File(), RepeatedLines("kot\n", 100000));
  const QString status = LoadMeddlingOnce([this] { fs::remove(File()); });
  EXPECT_EQ(status, "Wczytano 100000 slow (z tego zapisano 100000)");
}

// Three billion NUL bytes are three billion empty lines: sizes beyond 32 bits,
// and a list that must not spend memory on each. The window answers clicks
// all along; closing it stops the load.
TEST_F(ChangingDictionaryGuiTest, AThreeGigabyteFileKeepsTheWindowAnswering) {
  { std::ofstream sparse(File(), std::ios::binary); }
  fs::resize_file(File(), 3'000'000'000ULL);
  Press("ButtonLosuj");
  QStringList progress;
  StatusRecorder recorder(StatusPanel(), [&](const QString& caption) {
    if (!caption.startsWith("Czytam")) return;
    progress << caption;
    if (progress.size() == 1) QTimer::singleShot(0, form.get(), [this] { ClickSquare(0, 0); });
    if (caption.endsWith(" 1%")) QTimer::singleShot(0, form.get(), [this] { form->close(); });
  });
  Press("ButtonSlownik");
  EXPECT_EQ(progress.first(), "Czytam plik słownika: 0%");
  EXPECT_EQ(progress.last(), "Czytam plik słownika: 1%");
  EXPECT_EQ(form->CurrentWord.size(), 1u);  // the click during the load was handled
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(answerer.texts.isEmpty());
}
