// "Historia gier…": the recorded games, newest first (date, board number with the day's board
// marked, points, words, share of the possible points), the best results overall, per maximum
// length and per board, a chart of points or share over time, and the words of the selected
// game. "Zagraj ponownie" asks for the selected game's board; "Kopiuj wynik" copies its result
// line. It only shows what it is given: reading the file is the caller's.
#pragma once

#include <QDialog>
#include <vector>

#include "BoardNumber.h"
#include "GameRecord.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace wirdel::ui {

class HistoryChart;

class HistoryDialog : public QDialog {
  Q_OBJECT

 public:
  // `games` oldest first, as the file holds them; `failure`, when not empty, says that a game
  // could not be recorded.
  HistoryDialog(QWidget* parent, std::vector<play::GameRecord> games, const QString& failure);

 signals:
  void ReplayAsked(game::BoardNumber number);

 private:
  void FillTable();
  void ShowBest();
  void ShowChart();
  void ShowSelected();
  // The game of the selected row, newest first; none with no games.
  const play::GameRecord* Selected() const;
  int SelectedIndex() const;

  std::vector<play::GameRecord> games_;
  QTableWidget* table_;
  QListWidget* best_;
  QComboBox* measure_;
  HistoryChart* chart_;
  QListWidget* words_;
  QPushButton* replay_;
  QPushButton* copy_;
};

// A recorded date as the window shows it: "2026-12-19 18:05".
QString PlayedText(const std::string& played);

}  // namespace wirdel::ui
