// The history window and the board-number dialog on their real controls, offscreen: what they
// show of a fixture history, and what they accept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "BoardNumberDialog.h"
#include "GameHistory.h"
#include "HistoryChart.h"
#include "HistoryDialog.h"

using namespace wirdel;

namespace {

// Finds a control by its object name. EXPECT is used because ASSERT would need a function
// returning void, so after a recorded failure the null pointer is still returned.
template <typename Widget>
Widget* Child(const QWidget& parent, const char* name) {
  auto* widget = parent.findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Needs an item in every cell of the row, since each one is read directly.
QStringList Row(const QTableWidget& table, int row) {
  QStringList cells;
  for (int column = 0; column < table.columnCount(); ++column)
    cells << table.item(row, column)->text();
  return cells;
}

QStringList Items(const QListWidget& list) {
  QStringList items;
  for (int row = 0; row < list.count(); ++row) items << list.item(row)->text();
  return items;
}

std::vector<play::GameRecord> FixtureGames() {
  return play::ReadGameHistory(WIRDEL_HISTORY_FIXTURE).games;
}

}  // namespace

TEST(HistoryDialogGuiTest, ListsTheGamesNewestFirstWithTheirShare) {
  ui::HistoryDialog dialog(nullptr, FixtureGames(), QString());
  dialog.show();
  const auto* table = Child<QTableWidget>(dialog, "HistoryTable");
  // An ASSERT, because the loop below reads five rows and would reach for missing items in a
  // shorter table.
  ASSERT_EQ(table->rowCount(), 5);
  // The share is the points out of what the board offered: 50 of 150 gives 33% and 45 of 150 gives
  // 30%. The dash marks the game played without a word list, which has no share.
  const QStringList expected[] = {
      {"2026-12-19 18:20", "20261219", "50", "2", "33%"},
      {"2026-12-19 18:05", "20261219 (gra dnia)", "45", "2", "30%"},
      {"2026-12-18 11:00", "123456", "20", "2", "–"},
      {"2026-12-18 09:30", "123456", "45", "2", "50%"},
      {"2026-12-17 20:01", "20261217 (gra dnia)", "30", "3", "30%"},
  };
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Row(*table, row), expected[row]) << row;
  // An empty failure text creates no label at all, rather than a blank one.
  EXPECT_EQ(dialog.findChild<QLabel*>("HistoryFailure"), nullptr);
}

TEST(HistoryDialogGuiTest, ShowsTheBestResults) {
  ui::HistoryDialog dialog(nullptr, FixtureGames(), QString());
  // The best overall comes first, then the best for each length, then for each board in rising
  // number. Only games of the same group compete: 20 points lead at length 4, while on board
  // 123456 the earlier 45 beats that same 20. Board 20261219 lacks "(gra dnia)" because its 50
  // came from an ordinary game; the daily one scored 45.
  EXPECT_EQ(Items(*Child<QListWidget>(dialog, "HistoryBest")),
            (QStringList{
                "Najlepszy wynik: 50 pkt, plansza 20261219, 2026-12-19 18:20",
                "Najlepszy przy długości 4: 20 pkt, plansza 123456, 2026-12-18 11:00",
                "Najlepszy przy długości 5: 50 pkt, plansza 20261219, 2026-12-19 18:20",
                "Najlepszy na planszy 123456: 45 pkt, plansza 123456, 2026-12-18 09:30",
                "Najlepszy na planszy 20261217: 30 pkt, plansza 20261217 (gra dnia), "
                "2026-12-17 20:01",
                "Najlepszy na planszy 20261219: 50 pkt, plansza 20261219, 2026-12-19 18:20",
            }));
  ui::HistoryDialog empty(nullptr, {}, QString());
  EXPECT_EQ(Items(*Child<QListWidget>(empty, "HistoryBest")),
            QStringList{"Nie zapisano jeszcze żadnej gry."});
  // Without a game there is nothing to copy or replay.
  EXPECT_FALSE(Child<QPushButton>(empty, "ButtonKopiujWynik")->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(empty, "ButtonZagrajPonownie")->isEnabled());
}

TEST(HistoryDialogGuiTest, TheChartShowsPointsOrTheShareOldestFirst) {
  ui::HistoryDialog dialog(nullptr, FixtureGames(), QString());
  const auto* chart = Child<ui::HistoryChart>(dialog, "HistoryChart");
  using Values = std::vector<std::optional<double>>;
  // The reverse of the table's order, so the newest game ends the line.
  EXPECT_EQ(chart->Values(), (Values{30, 45, 20, 45, 50}));
  EXPECT_EQ(chart->ScaleTop(), 50);
  EXPECT_EQ(chart->accessibleDescription(), "Gier: 5, wyniki od 20 do 50 pkt, ostatni 50 pkt.");
  Child<QComboBox>(dialog, "HistoryChartMeasure")->setCurrentIndex(1);
  // The game without a list has no share, and no point on the chart.
  EXPECT_EQ(chart->Values(), (Values{30, 50, std::nullopt, 30, 50.0 / 150 * 100}));
  EXPECT_EQ(chart->ScaleTop(), 50);
  // Only the four games with a share are counted, and the last, 33.33, is rounded for the text.
  EXPECT_EQ(chart->accessibleDescription(), "Gier: 4, wyniki od 30 do 50 %, ostatni 33 %.");
}

TEST(HistoryDialogGuiTest, TheSelectedGameGivesItsWordsItsResultAndItsBoard) {
  ui::HistoryDialog dialog(nullptr, FixtureGames(), QString());
  dialog.show();
  auto* table = Child<QTableWidget>(dialog, "HistoryTable");
  const auto* words = Child<QListWidget>(dialog, "HistoryWords");
  // Nothing has been selected yet, so these are the words of the newest game, the first row: 3 +
  // 47 = 50 points.
  EXPECT_EQ(Items(*words), (QStringList{"TYA – 3", "PAN – 47"}));
  table->selectRow(1);
  // ŁĄKA is listed with 0 points but not counted: the table and the copied result both give two
  // words for this game, and 3 + 0 + 42 makes its 45.
  EXPECT_EQ(Items(*words), (QStringList{"TYA – 3", "ŁĄKA – 0", "PAN – 42"}));

  QTest::mouseClick(Child<QPushButton>(dialog, "ButtonKopiujWynik"), Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Wirdel PL, plansza 20261219, gra dnia 2026-12-19: 45 z 150 punktów (30%), 2 słowa, "
            "maksymalna długość 5");

  QSignalSpy replay(&dialog, &ui::HistoryDialog::ReplayAsked);
  table->selectRow(3);
  QTest::mouseClick(Child<QPushButton>(dialog, "ButtonZagrajPonownie"), Qt::LeftButton);
  ASSERT_EQ(replay.count(), 1);
  // The spy stores arguments as QVariant, so the number has to be taken out by its type. Row 3 is
  // the 09:30 game on board 123456.
  EXPECT_EQ(replay.first().first().value<game::BoardNumber>(), 123456u);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(HistoryDialogGuiTest, AFailedRecordIsSaidInTheWindow) {
  ui::HistoryDialog dialog(nullptr, FixtureGames(), QStringLiteral("Nie zapisano gry."));
  EXPECT_EQ(Child<QLabel>(dialog, "HistoryFailure")->text(), "Nie zapisano gry.");
}

// The largest number accepted is 4294967295, the top of an unsigned 32-bit range, and one more is
// refused. A sign, a leading space, a letter, an empty text and a digit outside ASCII are refused
// too, not trimmed or converted.
TEST(BoardNumberDialogGuiTest, AcceptsOnlyABoardNumber) {
  const struct {
    const char* text;
    std::optional<game::BoardNumber> number;
  } cases[] = {
      {"20261219", 20261219u},     {"0", 0u},
      {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
      {"-5", std::nullopt},        {" 12", std::nullopt},
      {"12a", std::nullopt},       {"", std::nullopt},
      {"٣", std::nullopt},
  };
  for (const auto& c : cases) {
    ui::BoardNumberDialog dialog(nullptr);
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(c.text));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.Number(), c.number) << c.text;
    const auto* refusal = Child<QLabel>(dialog, "BoardNumberRefusal");
    // Tests whether a number is expected, not its value, so board 0 counts as accepted.
    if (c.number) {
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.text;
      EXPECT_FALSE(dialog.isVisible()) << c.text;
    } else {
      EXPECT_TRUE(dialog.isVisible()) << c.text;
      EXPECT_TRUE(refusal->isVisible()) << c.text;
      EXPECT_TRUE(refusal->text().startsWith("To nie jest numer planszy")) << c.text;
      // Typing again takes the refusal away.
      QTest::keyClicks(edit, "1");
      // Any edit hides the refusal, even if the text is still wrong: "12a" becomes "12a1" here.
      EXPECT_FALSE(refusal->isVisible()) << c.text;
    }
  }
}
