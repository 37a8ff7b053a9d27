// What a screen reader reads of the real window, and what it is told of changes: before the
// first game, during a game and while paused. Also the status line's whole text behind a
// panel too narrow for it.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "AccessibilityHelpers.h"
#include "GuiHelpers.h"
#include "TPanel.h"
#include "TempDir.h"
#include "WindowFixture.h"

using namespace wirdel::support;

namespace {

// Ł at (1, 2), K O T along the top row.
const std::string PolishBoard =
    "KOTAB"
    "CD\xA3"
    "FG"
    "HIJLM"
    "NPRSU"
    "WYZAE";

class AccessibilityGuiTest : public WindowFixture {
 protected:
  QString Name(QObject* object) const { return SpokenText(object, QAccessible::Name); }
  QString Description(QObject* object) const {
    return SpokenText(object, QAccessible::Description);
  }
  QStringList SquareNames() const {
    QStringList names;
    for (int square = 0; square < 25; ++square) names << Name(Square(square / 5, square % 5));
    return names;
  }
  static QStringList HiddenSquareNames() {
    QStringList names;
    for (int square = 0; square < 25; ++square) {
      names << QStringLiteral("Litera ukryta, wiersz %1, kolumna %2")
                   .arg(square / 5 + 1)
                   .arg(square % 5 + 1);
    }
    return names;
  }
  TPanel* StatusPanel() const { return Find<TPanel>("PanelStatus"); }
  TPanel* ClockPanel() const { return Find<TPanel>("PanelTime"); }
};

}  // namespace

TEST_F(AccessibilityGuiTest, SquaresTellLetterRowAndColumnButNeverAHiddenLetter) {
  EXPECT_EQ(SquareNames(), HiddenSquareNames()) << "before the first game";

  Press("ButtonLosuj");
  SetLetters(PolishBoard);
  EXPECT_EQ(Name(Square(1, 2)), "Litera Ł, wiersz 2, kolumna 3");
  EXPECT_EQ(Name(Square(4, 4)), "Litera E, wiersz 5, kolumna 5");
  Type("ko");
  EXPECT_EQ(Description(Square(0, 1)), "Należy do budowanego słowa");
  EXPECT_EQ(Description(Square(0, 2)), "Nie należy do budowanego słowa");

  Press("ButtonPause");
  EXPECT_EQ(SquareNames(), HiddenSquareNames()) << "paused";
  // Nowhere in the window does a board letter show through.
  const QString dump = AccessibleTreeDump(form.get());
  EXPECT_FALSE(dump.contains(QStringLiteral("Litera Ł"))) << dump.toStdString();
  EXPECT_EQ(dump.count(QStringLiteral("Litera ukryta")), 25) << dump.toStdString();

  Press("ButtonPause");
  EXPECT_EQ(Name(Square(1, 2)), "Litera Ł, wiersz 2, kolumna 3") << "resumed";
  EXPECT_EQ(Description(Square(0, 1)), "Należy do budowanego słowa");
  Key(Qt::Key_Escape);
  EXPECT_EQ(Description(Square(0, 1)), "Nie należy do budowanego słowa");
}

TEST_F(AccessibilityGuiTest, TheStatusAndTheWordBoxAreToldTheClockAndTheProgressAreNot) {
  AccessibilityEvents events;
  SetDictionary({"KOT", "KOTA", "TOK", "ASE"});
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  auto* wordBox = Find<QLineEdit>("EditSlowo");
  events.Clear();

  Type("ko");
  EXPECT_EQ(Name(wordBox), "Budowane słowo: KO");
  EXPECT_EQ(events.Count(wordBox, QAccessible::NameChanged), 2);
  Type("t");
  Key(Qt::Key_Return);
  EXPECT_EQ(Name(StatusPanel()), "Słowo \"KOT\" otrzymuje 3 punkty");
  // "Sprawdzam słowo: KOT", then the result.
  EXPECT_EQ(events.Count(StatusPanel(), QAccessible::NameChanged), 2);

  for (int tick = 0; tick < 3; ++tick) Tick();
  EXPECT_EQ(Name(ClockPanel()), "Pozostały czas");
  EXPECT_EQ(SpokenText(ClockPanel(), QAccessible::Value), "4:57");
  EXPECT_EQ(events.Count(ClockPanel(), QAccessible::NameChanged), 0);
  EXPECT_EQ(events.Count(ClockPanel(), QAccessible::ValueChanged), 0);

  // A search shows a progress text per start square and a text per word: only the text it
  // ends with is told.
  events.Clear();
  StatusRecorder shown(StatusPanel());
  Find<QLineEdit>("EditMaxWordLength")->setText("4");
  Press("ButtonKomputer");
  ASSERT_GT(shown.captions.size(), 25);
  EXPECT_EQ(Name(StatusPanel()), Status());
  EXPECT_EQ(events.Count(StatusPanel(), QAccessible::NameChanged), 1);
}

TEST_F(AccessibilityGuiTest, AFinishedLoadIsToldOnceAndReadWhole) {
  std::string words;
  for (char first = 'a'; first <= 'j'; ++first) {
    for (char second = 'a'; second <= 'j'; ++second) words += std::string{'k', first, second, '\n'};
  }
  TempDir folder;
  folder.Write("slowa-win.txt", words);
  CurrentDirectory inFolder(folder.Path());
  AccessibilityEvents events;
  StatusRecorder shown(StatusPanel());
  Press("ButtonSlownik");
  const QString whole = Status();
  ASSERT_EQ(whole, "Wczytano 100 slow (z tego zapisano 100)");
  EXPECT_GE(shown.captions.size(), 2);  // progress, then the result
  EXPECT_EQ(events.Count(StatusPanel(), QAccessible::NameChanged), 1);

  // Too wide for the panel: painted cut short, read and shown on hover whole.
  EXPECT_EQ(Name(StatusPanel()), whole);
  EXPECT_EQ(Description(StatusPanel()), "");  // not the caption again
  EXPECT_EQ(StatusPanel()->toolTip(), whole);
  const QString painted = StatusPanel()->PaintedCaption();
  ASSERT_TRUE(painted.endsWith(u'…')) << painted.toStdString();
  EXPECT_TRUE(whole.startsWith(painted.chopped(1))) << painted.toStdString();
  // Painted exactly as a panel that shows the shortened text whole.
  TPanel shortened(form.get());
  shortened.setGeometry(StatusPanel()->geometry());
  shortened.setAlignment(StatusPanel()->alignment());
  shortened.setIndent(StatusPanel()->indent());
  shortened.SetCaption(painted);
  ASSERT_EQ(shortened.PaintedCaption(), painted);
  EXPECT_EQ(StatusPanel()->grab().toImage(), shortened.grab().toImage());

  Find<TPanel>("PanelStatus")->SetCaption(QStringLiteral("Krótko"));
  EXPECT_EQ(StatusPanel()->PaintedCaption(), "Krótko");
}

TEST_F(AccessibilityGuiTest, ButtonsKeepTheirCaptionsAndTellTheirShortcuts) {
  const struct {
    const char* button;
    const char* caption;
    const char* keys;
  } buttons[] = {
      {"ButtonLosuj", "Nowa gra", "Ctrl+N"},
      {"ButtonPause", "Pauza", "Ctrl+P, Pause"},
      {"ButtonKomputer", "Komputer", "Ctrl+K"},
      {"ButtonSlownik", "Słownik", "Ctrl+L"},
  };
  for (const auto& button : buttons) {
    auto* widget = Find<QPushButton>(button.button);
    const QString keys = QString::fromLatin1(button.keys);
    EXPECT_EQ(widget->text(), QString::fromUtf8(button.caption));
    EXPECT_EQ(Name(widget), QString::fromUtf8(button.caption));
    EXPECT_EQ(
        Description(widget),
        (keys.contains(u',') ? QStringLiteral("Skróty: ") : QStringLiteral("Skrót: ")) + keys);
    EXPECT_EQ(widget->toolTip(), QStringLiteral("%1 (%2)").arg(widget->text(), keys));
  }
}

TEST_F(AccessibilityGuiTest, TheCurrentRowOfTheWordTableNamesItsWordsSquares) {
  SetDictionary({"KOT"});
  Press("ButtonLosuj");
  SetLetters(KotBoard);
  Type("kot");
  Key(Qt::Key_Return);
  Type("as");  // the A at (4, 3), then the S above it
  Key(Qt::Key_Return);
  auto* grid = Find<QTableWidget>("StringGridSlowa");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  const struct {
    int tableRow;
    QString squares;
  } rows[] = {
      {0, "Pola słowa: wiersz 1, kolumna 1; wiersz 1, kolumna 2; wiersz 1, kolumna 3"},
      {1, "Pola słowa: wiersz 5, kolumna 4; wiersz 4, kolumna 4"},
      {2, ""},  // the total row
  };
  for (const auto& row : rows) {
    grid->setCurrentCell(row.tableRow, 1);
    QAccessibleInterface* current = table->tableInterface()->cellAt(grid->currentRow(), 1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(QAccessible::Description), row.squares) << row.tableRow;
  }

  Press("ButtonLosuj");  // a fresh table: its empty row names nothing
  EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Description), "");
}
