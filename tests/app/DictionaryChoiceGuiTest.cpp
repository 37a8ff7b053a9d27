// The player's own word list: the context menu of "Słownik", Ctrl+O, the file dialog, dropped
// files, what is remembered between windows, and the order in which "Słownik" looks for a list.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "DictionaryChoice.h"
#include "GameSettings.h"
#include "GuiHelpers.h"
#include "TPanel.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::app;
using namespace wirdel::support;

namespace {

const QString LoadEntry = QStringLiteral("Wczytaj słownik z pliku…");
const QString ForgetEntry = QStringLiteral("Zapomnij wybrany słownik");
const QString CannotOpen = QStringLiteral("Nie mozna otworzyc pliku slownika!");

QUrl UrlOf(const std::filesystem::path& file) {
  return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

QByteArray BytesOf(const std::filesystem::path& file) {
  return QByteArray::fromStdString(file.string());
}

// A FIFO that sees every open of its other end: a writer keeps trying to open it without
// waiting, so an open by the game returns at once (with nothing to read) instead of hanging the
// test, and is counted. A file in its place is put back when it goes.
class WatchedFifo {
 public:
  explicit WatchedFifo(std::filesystem::path path)
      : path_(std::move(path)), kept_(path_.string() + ".kept") {
    std::filesystem::create_directories(path_.parent_path());
    std::error_code absent;
    std::filesystem::rename(path_, kept_, absent);
    made_ = mkfifo(path_.c_str(), 0600) == 0;
    if (made_) writer_ = std::thread([this] { Watch(); });
  }
  ~WatchedFifo() {
    if (made_) {
      released_ = true;
      writer_.join();
    }
    std::error_code absent;
    std::filesystem::remove(path_, absent);
    std::filesystem::rename(kept_, path_, absent);
  }
  bool Made() const { return made_; }
  int Opens() const { return opens_; }

 private:
  void Watch() {
    while (!released_) {
      // Opens only while a reader has the FIFO open or waits in its open.
      const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer != -1) {
        ++opens_;
        close(writer);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::filesystem::path path_;
  std::filesystem::path kept_;
  bool made_ = false;
  std::atomic<bool> released_ = false;
  std::atomic<int> opens_ = 0;
  std::thread writer_;
};

class DictionaryChoiceGuiTest : public WindowFixture {
 protected:
  DictionaryChoiceGuiTest() : inFolder(folder.Path()) {
    settings::ForgetDictionary();
    UseChooser();
    // Shortcuts reach the active window only.
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  ~DictionaryChoiceGuiTest() override {
    settings::ForgetDictionary();
    settings::RememberLeavesOutProperNames(true);
  }

  // The file dialog, answered at once with `answer` (the window's own chooser is replaced).
  void UseChooser() {
    form->findChild<DictionaryChoice*>()->SetFileChooser([this](QWidget*) {
      ++dialogsOpened;
      return QString::fromStdString(answer.string());
    });
  }
  QPushButton* Slownik() const { return Find<QPushButton>("ButtonSlownik"); }

  // Right-clicks "Słownik" through the window, as the window system delivers a click, and
  // returns the menu that opens.
  QMenu* RightClickSlownik() const {
    const QPoint center = Slownik()->mapTo(form.get(), Slownik()->rect().center());
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, center);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static QStringList Entries(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
  }
  static void ClickEntry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
      if (action->text() == text)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
  }
  // Chooses `file` as a player does: right click on "Słownik", the first entry, the dialog; the
  // load starts at the next turn of the event loop.
  void ChooseThroughTheMenu(const std::filesystem::path& file) {
    answer = file;
    QMenu* menu = RightClickSlownik();
    ASSERT_NE(menu, nullptr);
    ClickEntry(menu, LoadEntry);
    QCoreApplication::processEvents();
  }

  // Sends a drag of `urls` over `target` and then its drop, as a file manager would; tells
  // whether the window took the drag.
  static bool DragAndDrop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted();
  }

  TempDir folder;  // the folder the game was started in
  TempDir lists;   // the player's own lists, elsewhere
  CurrentDirectory inFolder;
  MessageBoxAnswerer answerer;
  std::filesystem::path answer;
  int dialogsOpened = 0;
};

}  // namespace

TEST_F(DictionaryChoiceGuiTest, AChosenListLoadsAsSlownikLoadsAndIsRememberedForANewWindow) {
  const std::string words = RepeatedLines("kot\n", 99999) + "pies\n";
  const std::filesystem::path chosen = lists.Write("moje.txt", words);
  StatusRecorder chosenLoad(Find<TPanel>("PanelStatus"));
  ChooseThroughTheMenu(chosen);
  EXPECT_EQ(dialogsOpened, 1);
  EXPECT_TRUE(form->Dictionary->Contains("PIES"));
  EXPECT_EQ(settings::ChosenDictionary(), BytesOf(chosen));

  // The same progress, summary and counts as "Słownik" shows for the same file.
  folder.Write("slowa-win.txt", words);
  StatusRecorder buttonLoad(Find<TPanel>("PanelStatus"));
  Press("ButtonSlownik");
  ASSERT_EQ(chosenLoad.captions.size(), 2 * buttonLoad.captions.size());
  EXPECT_EQ(chosenLoad.captions.mid(0, buttonLoad.captions.size()), buttonLoad.captions);
  EXPECT_EQ(buttonLoad.captions.last(), "Wczytano 100000 slow (z tego zapisano 100000)");
  std::filesystem::remove(folder.Path() / "slowa-win.txt");

  // A new window loads nothing by itself; its "Słownik" finds the remembered list.
  form = std::make_unique<TFormMain>();
  form->show();
  EXPECT_EQ(form->Dictionary->Count(), 0u);
  lists.Write("moje.txt", "kot\nmysz\n");
  Press("ButtonSlownik");
  EXPECT_EQ(Status(), "Wczytano 2 slow (z tego zapisano 2)");
  EXPECT_TRUE(form->Dictionary->Contains("MYSZ"));
  EXPECT_TRUE(answerer.texts.isEmpty());
}

// A load pumps the window's events. Started inside a menu's own handling, such a pump deleted the
// menu (it deletes itself once closed) while Qt still used it. So a load asked for from the menu,
// its dialog, a drop or a key starts once the event that asked for it has been handled.
TEST_F(DictionaryChoiceGuiTest, ALoadAskedForFromAMenuADialogADropOrAKeyStartsAfterThatEvent) {
  const std::filesystem::path chosen =
      lists.Write("moje.txt", RepeatedLines("kot\n", 50000) + "pies\n");
  folder.Write("slowa-win.txt", "pies\n");
  const struct {
    const char* way;
    std::function<void()> ask;
  } ways[] = {
      {"the menu",
       [&] {
         answer = chosen;
         QMenu* menu = RightClickSlownik();
         ASSERT_NE(menu, nullptr);
         ClickEntry(menu, LoadEntry);
       }},
      {"Ctrl+O and the dialog",
       [&] {
         answer = chosen;
         QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
       }},
      {"a drop", [&] { DragAndDrop(form.get(), {UrlOf(chosen)}); }},
      {"Ctrl+L", [&] { QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier); }},
  };
  for (const auto& [way, ask] : ways) {
    SetDictionary({"KOT"});
    ask();
    EXPECT_FALSE(form->Dictionary->Contains("PIES")) << way;
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Dictionary->Contains("PIES")) << way;
  }
  EXPECT_TRUE(answerer.texts.isEmpty());
}

TEST_F(DictionaryChoiceGuiTest, APlainClickStillLoadsTheFoldersListFirst) {
  settings::RememberDictionary(BytesOf(lists.Write("moje.txt", "mysz\n")));
  folder.Write("slowa-win.txt", "kot\n");
  Press("ButtonSlownik");
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
  EXPECT_FALSE(form->Dictionary->Contains("MYSZ"));
  // The choice is kept for a folder without a list of its own.
  EXPECT_EQ(settings::ChosenDictionary(), BytesOf(lists.Path() / "moje.txt"));
}

TEST_F(DictionaryChoiceGuiTest, TheMenuOffersToForgetOnlyWhileAListIsRemembered) {
  QMenu* menu = RightClickSlownik();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Entries(menu), QStringList{LoadEntry});
  EXPECT_EQ(menu->actions().first()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  menu->close();

  const std::filesystem::path chosen = lists.Write("moje.txt", "kot\n");
  ChooseThroughTheMenu(chosen);
  // The Menu key gives the focused button its menu as a keyboard context-menu event.
  Slownik()->setFocus();
  const QPoint center = Slownik()->rect().center();
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, center, Slownik()->mapToGlobal(center));
  QApplication::sendEvent(Slownik(), &menuKey);
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Entries(menu), (QStringList{LoadEntry, ForgetEntry}));
  ClickEntry(menu, ForgetEntry);
  EXPECT_TRUE(settings::ChosenDictionary().isEmpty());
  // Forgetting keeps the words loaded; only the next "Słownik" looks elsewhere.
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
  Press("ButtonSlownik");
  EXPECT_EQ(answerer.texts, QStringList{CannotOpen});
}

TEST_F(DictionaryChoiceGuiTest, ARememberedListThatIsGoneIsForgottenAndTheSearchGoesOn) {
  const InstalledDictionary installed("pies\n");
  settings::RememberDictionary(BytesOf(lists.Path() / "gone.txt"));
  Press("ButtonSlownik");
  EXPECT_TRUE(settings::ChosenDictionary().isEmpty());
  EXPECT_TRUE(form->Dictionary->Contains("PIES"));
  EXPECT_TRUE(answerer.texts.isEmpty());
}

// A FIFO is there but is no list: the usual error box, now and at every "Słownik" after.
TEST_F(DictionaryChoiceGuiTest, AChosenFileThatCannotBeOpenedGivesTheErrorBox) {
  const InstalledDictionary installed("pies\n");
  SetDictionary({"KOT"});
  const std::filesystem::path fifo = lists.Path() / "fifo.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ChooseThroughTheMenu(fifo);
  EXPECT_EQ(answerer.texts, QStringList{CannotOpen});
  EXPECT_EQ(form->Dictionary->Count(), 0u);
  Press("ButtonSlownik");
  EXPECT_EQ(answerer.texts, (QStringList{CannotOpen, CannotOpen}));
  EXPECT_EQ(settings::ChosenDictionary(), BytesOf(fifo));
}

// "Słownik", its menu and a choice of list read and write the settings; a FIFO in the settings
// file's place is never opened, and the list chosen is loaded though it cannot be remembered.
TEST_F(DictionaryChoiceGuiTest, AFifoInPlaceOfTheSettingsFileIsNeverOpened) {
  const InstalledDictionary installed("pies\n");
  const WatchedFifo fifo(settings::SettingsFileName().toStdString());
  ASSERT_TRUE(fifo.Made());
  Press("ButtonSlownik");
  EXPECT_TRUE(form->Dictionary->Contains("PIES"));
  ChooseThroughTheMenu(lists.Write("moje.txt", "kot\n"));
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
  EXPECT_TRUE(settings::ChosenDictionary().isEmpty());
  EXPECT_EQ(fifo.Opens(), 0);
  EXPECT_TRUE(answerer.texts.isEmpty());
}

TEST_F(DictionaryChoiceGuiTest, ControlOOpensTheDialogFromAnyControlAndCancellingChangesNothing) {
  SetDictionary({"KOT"});
  auto* length = Find<QLineEdit>("EditMaxWordLength");
  length->setFocus();
  QTest::keyClick(length, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogsOpened, 1);
  EXPECT_EQ(length->text(), "5");
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
  EXPECT_TRUE(settings::ChosenDictionary().isEmpty());
  EXPECT_TRUE(answerer.texts.isEmpty());
}

TEST_F(DictionaryChoiceGuiTest, TheDialogAsksForAListFromTheHomeFolder) {
  const std::filesystem::path chosen = lists.Write("moje.txt", "kot\n");
  form->findChild<DictionaryChoice*>()->SetFileChooser(AskForDictionaryFile);
  QString title, folderShown;
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    folderShown = dialog->directory().absolutePath();
    filters = dialog->nameFilters();
    dialog->selectFile(QString::fromStdString(chosen.string()));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept checks the file
  });
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(title, "Wybierz słownik");
  EXPECT_EQ(folderShown, QDir::homePath());
  EXPECT_EQ(filters, (QStringList{"Listy słów (*.txt)", "Wszystkie pliki (*)"}));
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
}

TEST_F(DictionaryChoiceGuiTest, ADroppedFileLoadsAsIfChosen) {
  const std::filesystem::path first = lists.Write("pierwszy.txt", "kot\n");
  const std::filesystem::path second = lists.Write("drugi.txt", "pies\n");
  const QUrl web(QStringLiteral("https://sjp.pl/slowa.txt"));
  // Web addresses and folders are passed over; of the files only the first counts.
  EXPECT_TRUE(DragAndDrop(form.get(), {web, UrlOf(lists.Path()), UrlOf(first), UrlOf(second)}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->Dictionary->Contains("KOT"));
  EXPECT_FALSE(form->Dictionary->Contains("PIES"));
  EXPECT_EQ(settings::ChosenDictionary(), BytesOf(first));

  // On the length box too, which would otherwise take the name as its text.
  auto* length = Find<QLineEdit>("EditMaxWordLength");
  EXPECT_TRUE(DragAndDrop(length, {UrlOf(second)}));
  QCoreApplication::processEvents();
  EXPECT_TRUE(form->Dictionary->Contains("PIES"));
  EXPECT_EQ(length->text(), "5");
  EXPECT_TRUE(answerer.texts.isEmpty());
}

TEST_F(DictionaryChoiceGuiTest, DropsWithoutAFileAndDropsDuringLongWorkAreRefused) {
  const std::filesystem::path other = lists.Write("inny.txt", "pies\n");
  EXPECT_FALSE(
      DragAndDrop(form.get(), {QUrl(QStringLiteral("https://sjp.pl/")), UrlOf(lists.Path())}));
  EXPECT_TRUE(settings::ChosenDictionary().isEmpty());

  folder.Write("slowa-win.txt", RepeatedLines("kot\n", 100000));
  bool refused = false;
  int dialogsDuringLoad = -1;
  StatusRecorder recorder(Find<TPanel>("PanelStatus"), [&](const QString& caption) {
    if (!caption.startsWith("Czytam") || dialogsDuringLoad != -1) return;
    refused = !DragAndDrop(form.get(), {UrlOf(other)});
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    dialogsDuringLoad = dialogsOpened;
  });
  Press("ButtonSlownik");
  EXPECT_TRUE(refused);
  EXPECT_EQ(dialogsDuringLoad, 0);
  EXPECT_EQ(Status(), "Wczytano 100000 slow (z tego zapisano 100000)");
  EXPECT_FALSE(form->Dictionary->Contains("PIES"));
  EXPECT_TRUE(settings::ChosenDictionary().isEmpty());
}

// Down the order one step at a time: the chosen list, the installed copy, the system's list.
TEST_F(DictionaryChoiceGuiTest, SlownikLooksForTheChosenThenTheInstalledThenTheSystemsList) {
  DataFolder data;
  const std::filesystem::path installed = data.Write("wirdel/slowa-win.txt", "pies\n");
  const std::filesystem::path system = data.Write("dict/polish", "mysz\n");
  const std::filesystem::path chosen = lists.Write("moje.txt", "kot\n");
  settings::RememberDictionary(BytesOf(chosen));
  const struct {
    std::filesystem::path removedBefore;
    const char* loaded;
  } steps[] = {{{}, "KOT"}, {chosen, "PIES"}, {installed, "MYSZ"}};
  for (const auto& [removedBefore, loaded] : steps) {
    if (!removedBefore.empty()) std::filesystem::remove(removedBefore);
    Press("ButtonSlownik");
    EXPECT_EQ(form->Dictionary->Count(), 1u) << loaded;
    EXPECT_TRUE(form->Dictionary->Contains(loaded)) << loaded;
  }
  EXPECT_TRUE(answerer.texts.isEmpty());
  std::filesystem::remove(system);
  Press("ButtonSlownik");
  EXPECT_EQ(answerer.texts, QStringList{CannotOpen});
}

// "Bez nazw własnych": the folder's own list always loads whole, as it always has; the same file
// chosen or dropped, and the system's list, leave the names of a mostly lower-case list out,
// unless the player keeps them.
TEST_F(DictionaryChoiceGuiTest, OnlyTheFoldersOwnListKeepsItsProperNamesByDefault) {
  const std::string words =
      "kot\n\xA3\xF3"
      "d\x9F\npies\n";  // Łódź among them
  const QString whole = QStringLiteral("Wczytano 3 slow (z tego zapisano 3)");
  const QString withoutNames = QStringLiteral("Wczytano 3 slow (z tego zapisano 2)");
  const std::filesystem::path local = folder.Write("slowa-win.txt", words);
  DataFolder data;
  data.Write("dict/polish", words);
  const struct {
    const char* how;
    std::function<void()> load;
    QString withTheOptionOn;
  } loads[] = {
      {"plain click", [&] { Press("ButtonSlownik"); }, whole},
      {"chosen with Ctrl+O",
       [&] {
         answer = local;
         QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
         QCoreApplication::processEvents();  // the load starts once the key is handled
       },
       withoutNames},
      {"dropped",
       [&] {
         DragAndDrop(form.get(), {UrlOf(local)});
         QCoreApplication::processEvents();
       },
       withoutNames},
      {"system's list",
       [&] {
         std::filesystem::rename(local, lists.Path() / "away.txt");
         settings::ForgetDictionary();
         Press("ButtonSlownik");
         std::filesystem::rename(lists.Path() / "away.txt", local);
       },
       withoutNames},
  };
  for (const bool leaveOut : {true, false}) {
    settings::RememberLeavesOutProperNames(leaveOut);
    for (const auto& [how, load, withTheOptionOn] : loads) {
      SCOPED_TRACE(std::string(how) + (leaveOut ? ", option on" : ", option off"));
      load();
      EXPECT_EQ(Status(), leaveOut ? withTheOptionOn : whole);
      EXPECT_EQ(form->Dictionary->Contains("\xA3\xD3"
                                           "D\x8F"),
                !leaveOut || withTheOptionOn == whole);
    }
  }
  EXPECT_TRUE(answerer.texts.isEmpty());
}
