/*
 * Loads word lists through the real window's ButtonSlownik and checks what the player sees and
 * what the dictionary then holds. The fixture makes a temporary folder the current directory, so a
 * test decides what the load finds by writing, removing or replacing slowa-win.txt there. Outcomes
 * are read from the status panel, from the message boxes that the answerer closes, from
 * form->Dictionary, and from the points a submitted word earns.
 */
#include <QPushButton>
#include <filesystem>

#include "GuiHelpers.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::support;

namespace {

class DictionaryGuiTest : public WindowFixture {
 protected:
  DictionaryGuiTest() : inFolder(folder.Path()) {}

  void WriteDictionary(const std::string& bytes) const { folder.Write("slowa-win.txt", bytes); }
  TPanel* StatusPanel() const { return Find<TPanel>("PanelStatus"); }
  // Clicks K, O and T along the top row, then T once more: the second click on the last letter is
  // what submits the word.
  void SubmitKot() {
    for (int column : {0, 1, 2}) ClickSquare(0, column);
    ClickSquare(0, 2);
  }

  // Declared before inFolder, which is built from its path. Destruction runs in reverse, so the
  // old current directory is back before this folder object goes.
  TempDir folder;
  CurrentDirectory inFolder;
  MessageBoxAnswerer answerer;
};

}  // namespace

TEST_F(DictionaryGuiTest, LoadsTrimmedUpperCaseWordsUpToTheMaximumLength) {
  // The bytes are Windows-1250, one per letter: BF, F3 and B3 are ż, ó and ł. The w is no hex
  // digit, so it ends the last escape.
  WriteDictionary("kot\r\n  Pies  \r\n\xBF\xF3\xB3w\r\n");  // żółw
  Press("ButtonSlownik");
  EXPECT_EQ(Status(), "Wczytano 3 slow (z tego zapisano 3)");
  EXPECT_TRUE(form->Dictionary->Contains("PIES"));
  EXPECT_TRUE(form->Dictionary->Contains("\xAF\xD3\xA3W"));  // ŻÓŁW

  Find<QLineEdit>("EditMaxWordLength")->setText("3");
  Press("ButtonSlownik");
  // Three lines are still read, but only KOT fits a limit of 3; PIES and ŻÓŁW have four letters
  // each.
  EXPECT_EQ(Status(), "Wczytano 3 slow (z tego zapisano 1)");
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
  EXPECT_FALSE(form->Dictionary->Contains("PIES"));
  EXPECT_TRUE(answerer.texts.isEmpty());
}

TEST_F(DictionaryGuiTest, AMissingFileEmptiesTheDictionaryAndSaysSo) {
  WriteDictionary("kot\n");
  Press("ButtonSlownik");
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  SubmitKot();
  EXPECT_EQ(Cell(2, 1), "3");
  const QString statusBefore = Status();

  std::filesystem::remove(folder.Path() / "slowa-win.txt");
  Press("ButtonSlownik");
  EXPECT_EQ(answerer.texts, QStringList{"Nie mozna otworzyc pliku slownika!"});
  EXPECT_EQ(answerer.captions, QStringList{"Error"});
  EXPECT_EQ(Status(), statusBefore);

  Press("ButtonLosuj");
  SetLetters(KotBoard);
  SubmitKot();
  // The same word scored 3 before the failed load. It is still entered in the grid but now earns
  // 0, which shows the old words are gone.
  EXPECT_EQ(Cell(2, 1), "0");
}

TEST_F(DictionaryGuiTest, ADirectoryInPlaceOfTheFileCannotBeOpened) {
  std::filesystem::create_directory(folder.Path() / "slowa-win.txt");
  Press("ButtonSlownik");
  EXPECT_EQ(answerer.texts, QStringList{"Nie mozna otworzyc pliku slownika!"});
  EXPECT_TRUE(Find<QPushButton>("ButtonSlownik")->isEnabled());
}

TEST_F(DictionaryGuiTest, ReportsProgressAndKeepsTheOldWordsUntilTheNewListIsReady) {
  WriteDictionary("kot\n");
  Press("ButtonSlownik");
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  WriteDictionary(RepeatedLines("a\n", 100000));

  bool checkedDuringLoad = false;
  StatusRecorder recorder(StatusPanel(), [&](const QString& caption) {
    // Two captions start with "Czytam", and the word must be submitted only once.
    if (!caption.startsWith("Czytam") || checkedDuringLoad) return;
    checkedDuringLoad = true;
    // Commands pressed during the load find the two long commands disabled.
    EXPECT_FALSE(Find<QPushButton>("ButtonSlownik")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("ButtonKomputer")->isEnabled());
    // A word checked meanwhile is looked up in the dictionary as it was.
    QTimer::singleShot(0, [this] { SubmitKot(); });
  });
  Press("ButtonSlownik");

  EXPECT_TRUE(checkedDuringLoad);
  // All lines are equally long, so 40% and 80% fall after 40000 and 80000 of the 100000 lines.
  EXPECT_EQ(recorder.captions.filter("Czytam"),
            (QStringList{"Czytam plik słownika: 40%", "Czytam plik słownika: 80%"}));
  EXPECT_EQ(recorder.captions.last(), "Wczytano 100000 slow (z tego zapisano 100000)");
  EXPECT_EQ(Cell(1, 1), "KOT");
  // The new list holds only "a", so 3 points can only come from the old dictionary, still in use
  // while the load ran.
  EXPECT_EQ(Cell(2, 1), "3");
  EXPECT_TRUE(Find<QPushButton>("ButtonSlownik")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("ButtonKomputer")->isEnabled());
  EXPECT_FALSE(form->Dictionary->Contains("KOT"));
}

TEST_F(DictionaryGuiTest, ClosingDuringALoadStopsItAndClosesAfterwards) {
  WriteDictionary(RepeatedLines("a\n", 100000));
  StatusRecorder recorder(StatusPanel(), [&](const QString& caption) {
    // The zero timer lets the caption signal return before the window closes, and the form as
    // context drops the call if the form is gone first.
    if (caption.startsWith("Czytam")) QTimer::singleShot(0, form.get(), [this] { form->close(); });
  });
  Press("ButtonSlownik");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->Dictionary, nullptr);
  EXPECT_EQ(recorder.captions.filter("Wczytano").size(), 0);
}

TEST_F(DictionaryGuiTest, WithoutAListInTheFolderTheInstalledOneIsLoaded) {
  const InstalledDictionary installed("kot\npies\n");
  Press("ButtonSlownik");
  EXPECT_TRUE(answerer.texts.isEmpty());
  EXPECT_EQ(Status(), "Wczytano 2 slow (z tego zapisano 2)");
  EXPECT_TRUE(form->Dictionary->Contains("PIES"));
}

TEST_F(DictionaryGuiTest, TheFoldersOwnListComesBeforeTheInstalledOne) {
  const InstalledDictionary installed("kot\npies\n");
  WriteDictionary("kot\n");
  Press("ButtonSlownik");
  EXPECT_EQ(Status(), "Wczytano 1 slow (z tego zapisano 1)");

  // Even a folder that cannot be opened is the player's, and says so.
  std::filesystem::remove(folder.Path() / "slowa-win.txt");
  std::filesystem::create_directory(folder.Path() / "slowa-win.txt");
  Press("ButtonSlownik");
  EXPECT_EQ(answerer.texts, QStringList{"Nie mozna otworzyc pliku slownika!"});
  // The unreadable entry in the folder does not make the load fall back to the installed list,
  // which has PIES.
  EXPECT_FALSE(form->Dictionary->Contains("PIES"));
}
