// The game's one window. It holds every piece of game state, lays out the
// controls, wires their events, and keeps each handler short: read the
// widgets, call the core, write the widgets.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "BoardKeys.h"
#include "BoardPathOverlay.h"
#include "BoardSearchResult.h"
#include "DictionaryChoice.h"
#include "DictionaryLocation.h"
#include "LcgRandom.h"
#include "LetterBoard.h"
#include "PanelWorkHost.h"
#include "TLetterLabel.h"
#include "TPanel.h"
#include "TStringGrid.h"
#include "TablePathView.h"
#include "TypedWord.h"
#include "WordList.h"

// Code that includes the window, tests outside this repository too, sees every layer's names
// unqualified, as it did before the layers had namespaces.
using namespace wirdel::dict;
using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::ui;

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
  // The last search's progress point. Nothing here reads it; it stays for programs outside this
  // repository, which see every name this header shows.
  float ProgressBase = 0;
  float ProgressStep = 0;
  std::unique_ptr<WordList> Dictionary;
  // The last search's words, unread here and kept for the same reason.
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

  // Keys that build words, from whichever control has the focus (BoardKeys).
  void BoardKeyLetter(char Letter);
  void BoardKeyTakeBack();
  void BoardKeyDrop();
  void BoardKeySubmit();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void SetTabOrder();
  void WireEvents();

  // One long operation at a time: while it runs, "Słownik" and "Komputer"
  // are disabled; a close asks it to stop, and a new game stops a search
  // (a load goes on).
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

  // Loads the list as "Słownik" loads: the button's own list, or one the player chose.
  void LoadDictionaryFile(const wirdel::app::DictionaryFile& file);
  void SubmitWord();
  // Lists one word the computer found and pumps events; false when the search must stop.
  bool CheckFoundWord(const ListedWord& word, PanelWorkHost& host);
  // Repaints the squares that left or joined the word's shown path, and the
  // word's fields and edit box, after a key changed the word.
  void ShowWordInProgress(const SquarePath& shownBefore);
  bool Contains(const std::string& word) const;

  void ShowStatus(const std::string& text);
  void SetTimerEnabled(bool enabled);
  void PaintAllSquaresWhite();

  LcgRandom Random;
  // The word being built, square by square; CurrentWord, LastRow and LastCol
  // follow the path it shows.
  TypedWord WordOnBoard;
  BoardPathOverlay* PathOverlay = nullptr;
  TablePathView* TablePaths = nullptr;
  BoardKeys* Keys = nullptr;
  wirdel::app::DictionaryChoice* Choice = nullptr;
  // Where the focus was when long work began, to give it back when it ends.
  QPointer<QWidget> FocusBeforeWork;
  LongWork RunningWork = LongWork::None;
  bool StopLongWork = false;
  bool ClosePending = false;
};
