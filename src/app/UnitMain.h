// The game's one window. It holds every piece of game state, lays out the
// controls, wires their events, and keeps each handler short: read the
// widgets, call the core, write the widgets.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "LcgRandom.h"
#include "LetterBoard.h"
#include "PanelWorkHost.h"
#include "TLetterLabel.h"
#include "TPanel.h"
#include "TStringGrid.h"
#include "WordList.h"

class TFormMain : public QWidget {
  Q_OBJECT

 public:
  explicit TFormMain(QWidget* parent = nullptr);

  // Game state.
  std::string CurrentWord;
  TBoard Board;
  int LastRow = -1;
  int LastCol = -1;
  int TotalScore = 0;
  int SecondsLeft = 0;
  int MaxWordLength = 5;
  float ProgressBase = 0;
  float ProgressStep = 0;
  std::unique_ptr<WordList> Dictionary;
  std::vector<std::string> FoundWords;

  // Controls, named as in the layout.
  TLetterLabel* LabelLit[BoardSize][BoardSize] = {};
  QLabel* LabelMaxLn;
  QPushButton* ButtonSlownik;
  TStringGrid* StringGridSlowa;
  QLineEdit* EditSlowo;
  QPushButton* ButtonLosuj;
  TPanel* PanelStatus;
  TPanel* PanelTime;
  QPushButton* ButtonPause;
  QPushButton* ButtonKomputer;
  QLineEdit* EditMaxWordLength;
  QTimer* TimerTime;

  // Event handlers.
  void ButtonLosujClick();
  void TimerTimeTimer();
  void ButtonPauseClick();
  void EditMaxWordLengthChange();
  void LabelLitClick(QObject* Sender);
  void ButtonSlownikClick();
  void ButtonKomputerClick();
  void FormClose();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void WireEvents();

  // One long operation at a time: while it runs, "Słownik" and "Komputer"
  // are disabled, and a close or a new game only asks it to stop.
  enum class LongWork { None, Loading, Searching };
  void BeginLongWork(LongWork kind);
  void EndLongWork();
  // Begins long work for one handler and ends it however the handler returns.
  class LongWorkScope {
   public:
    LongWorkScope(TFormMain& form, LongWork kind);
    ~LongWorkScope();
    LongWorkScope(const LongWorkScope&) = delete;
    LongWorkScope& operator=(const LongWorkScope&) = delete;

   private:
    TFormMain& form_;
  };

  void SubmitWord();
  // Lists one word the computer found; false when the search must stop.
  bool CheckFoundWord(const std::string& word, PanelWorkHost& host);
  bool Contains(const std::string& word) const;

  void ShowStatus(const std::string& text);
  void SetTimerEnabled(bool enabled);
  void PaintAllSquaresWhite();

  LcgRandom Random;
  LongWork RunningWork = LongWork::None;
  bool StopLongWork = false;
  bool ClosePending = false;
};
