/*
 * Shows a list of recorded games as a table, a list of best results, a chart and the selected
 * game's words. The games stay in games_, oldest first, while the table lists them newest first;
 * SelectedIndex() turns a table row back into a place in games_, and the chart's mark, the word
 * list and both buttons rely on it. A new selection refreshes the words, the buttons and the mark,
 * and a new measure reloads the chart.
 */
#include "HistoryDialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "Cp1250Text.h"
#include "HistoryChart.h"
#include "HistoryChartValues.h"
#include "HistoryFigures.h"
#include "HistoryTexts.h"

namespace wirdel::ui {

namespace {

// The order must match the header labels and the cells array in FillTable().
enum Column { DateColumn, BoardColumn, PointsColumn, WordsColumn, ShareColumn, ColumnCount };

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

QString PlayedText(const std::string& played) {
  return ToQString(play::PlayedText(played));
}

// The widgets are children of the dialog, which deletes them. games_ is not changed after this, so
// pointers into it hold as long as the dialog does.
HistoryDialog::HistoryDialog(QWidget* parent, std::vector<play::GameRecord> games,
                             const QString& failure)
    : QDialog(parent),
      games_(std::move(games)),
      table_(new QTableWidget(this)),
      best_(new QListWidget(this)),
      measure_(new QComboBox(this)),
      chart_(new HistoryChart(this)),
      words_(new QListWidget(this)),
      replay_(
          Button(QStringLiteral("ButtonZagrajPonownie"), QStringLiteral("&Zagraj ponownie"), this)),
      copy_(Button(QStringLiteral("ButtonKopiujWynik"), QStringLiteral("&Kopiuj wynik"), this)) {
  setObjectName(QStringLiteral("HistoryDialog"));
  setWindowTitle(QStringLiteral("Historia gier"));
  table_->setObjectName(QStringLiteral("HistoryTable"));
  table_->setAccessibleName(QStringLiteral("Rozegrane gry, od najnowszej"));
  best_->setObjectName(QStringLiteral("HistoryBest"));
  best_->setAccessibleName(QStringLiteral("Najlepsze wyniki"));
  words_->setObjectName(QStringLiteral("HistoryWords"));
  words_->setAccessibleName(QStringLiteral("Słowa wybranej gry"));
  measure_->setObjectName(QStringLiteral("HistoryChartMeasure"));
  measure_->setAccessibleName(QStringLiteral("Wykres pokazuje"));
  measure_->addItems({QStringLiteral("Punkty"), QStringLiteral("Udział w możliwych punktach")});
  auto* close = Button(QStringLiteral("ButtonZamknij"), QStringLiteral("Zam&knij"), this);
  replay_->setToolTip(QStringLiteral("Rozdaje jeszcze raz planszę wybranej gry"));
  copy_->setToolTip(QStringLiteral("Kopiuje wynik wybranej gry, bez słów i liter"));

  auto* layout = new QGridLayout(this);
  // Row 0 is kept for the failure, so the other rows have the same numbers with or without it.
  if (!failure.isEmpty()) {
    auto* failed = new QLabel(failure, this);
    failed->setObjectName(QStringLiteral("HistoryFailure"));
    failed->setWordWrap(true);
    failed->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(failed, 0, 0, 1, 2);
  }
  layout->addWidget(table_, 1, 0);
  layout->addWidget(words_, 1, 1);
  layout->addWidget(best_, 2, 0, 1, 2);
  auto* chartRow = new QHBoxLayout;
  auto* measureLabel = new QLabel(QStringLiteral("&Wykres:"), this);
  measureLabel->setBuddy(measure_);
  chartRow->addWidget(measureLabel);
  chartRow->addWidget(measure_);
  chartRow->addStretch();
  layout->addLayout(chartRow, 3, 0, 1, 2);
  layout->addWidget(chart_, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(replay_);
  buttons->addWidget(copy_);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons, 5, 0, 1, 2);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 1);
  // The chart's row is the only one with a stretch, so it is favoured when the dialog grows.
  layout->setRowStretch(4, 1);
  resize(720, 560);

  // The table comes first, since the chart's mark and the word list read its selection.
  // FillTable() selects a row before the signal is connected, so ShowSelected() has to be called
  // by hand.
  FillTable();
  ShowBest();
  ShowChart();
  ShowSelected();
  connect(table_, &QTableWidget::itemSelectionChanged, this, &HistoryDialog::ShowSelected);
  connect(measure_, &QComboBox::currentIndexChanged, this, &HistoryDialog::ShowChart);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(copy_, &QPushButton::clicked, this, [this] {
    if (const play::GameRecord* game = Selected())
      QGuiApplication::clipboard()->setText(ToQString(play::ResultLine(*game)));
  });
  connect(replay_, &QPushButton::clicked, this, [this] {
    if (const play::GameRecord* game = Selected()) {
      // Sent before the dialog closes, so a directly connected receiver runs while it is still
      // open.
      emit ReplayAsked(game->number);
      accept();
    }
  });
}

void HistoryDialog::FillTable() {
  table_->setColumnCount(ColumnCount);
  table_->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Plansza"),
                                     QStringLiteral("Punkty"), QStringLiteral("Słowa"),
                                     QStringLiteral("Udział")});
  table_->setRowCount(static_cast<int>(games_.size()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  for (int row = 0; row < table_->rowCount(); ++row) {
    // Reverses the order: with 5 games, row 0 shows games_[4] and row 4 shows games_[0].
    const play::GameRecord& game = games_[games_.size() - 1 - static_cast<std::size_t>(row)];
    const QString cells[ColumnCount] = {
        PlayedText(game.played), ToQString(play::BoardText(game)), QString::number(game.total),
        QString::number(play::ScoredWords(game)), ToQString(play::ShareCell(game))};
    for (int column = 0; column < ColumnCount; ++column)
      table_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  // Widths are measured from the contents, so the cells must be filled by now.
  table_->resizeColumnsToContents();
  // Starts on the newest game; with no games nothing is selected.
  if (!games_.empty()) table_->selectRow(0);
}

void HistoryDialog::ShowBest() {
  for (const std::string& line : play::BestLines(games_)) best_->addItem(ToQString(line));
}

// Index 1 is the share, the second item the constructor adds to the box; any other index shows
// points. Reordering those items means changing this test.
void HistoryDialog::ShowChart() {
  const auto measure =
      measure_->currentIndex() == 1 ? play::ChartMeasure::Share : play::ChartMeasure::Points;
  chart_->SetValues(play::ChartValuesOf(games_, measure),
                    QString::fromLatin1(play::ChartUnit(measure)));
  // front() is the oldest game and back() the newest; neither may be called on an empty list.
  if (!games_.empty())
    chart_->SetTimeSpan(PlayedText(games_.front().played), PlayedText(games_.back().played));
  // The mark fits only while the chart's values stand one for each game, in the order of games_.
  chart_->SetMarked(SelectedIndex());
}

// Runs for an empty selection too: both buttons are then disabled, the mark is removed and the
// word list stays empty. Clearing comes before the early return, so no earlier game's words are
// left behind.
void HistoryDialog::ShowSelected() {
  const play::GameRecord* game = Selected();
  replay_->setEnabled(game != nullptr);
  copy_->setEnabled(game != nullptr);
  chart_->SetMarked(SelectedIndex());
  words_->clear();
  if (!game) return;
  for (const play::RecordedWord& word : game->words)
    words_->addItem(ToQString(play::WordLine(word)));
}

// Undoes the reversal made in FillTable(): with 5 games, row 0 gives 4 and row 4 gives 0. Single
// selection allows one row at most, so the first range is enough. Gives -1 with nothing selected,
// which the chart takes as no mark.
int HistoryDialog::SelectedIndex() const {
  const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
  if (ranges.isEmpty()) return -1;
  return static_cast<int>(games_.size()) - 1 - ranges.first().topRow();
}

// The pointer leads into games_ and is null with no selection, so callers test it before use.
const play::GameRecord* HistoryDialog::Selected() const {
  const int index = SelectedIndex();
  return index < 0 ? nullptr : &games_[static_cast<std::size_t>(index)];
}

}  // namespace wirdel::ui
