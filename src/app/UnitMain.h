// The game's one window, a skin over the game model: it lays out the controls, turns their
// events into calls on the model, and is the model's view (GameView), drawing what it says. The
// game's state is the model's GameState, which the window holds so that programs outside this
// repository read its fields here by their names.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "BoardKeys.h"
#include "BoardPathOverlay.h"
#include "BoardSearchResult.h"
#include "DictionaryChoice.h"
#include "DictionaryLocation.h"
#include "GameMenu.h"
#include "GameModel.h"
#include "TLetterLabel.h"
#include "TPanel.h"
#include "TStringGrid.h"
#include "TablePathView.h"

// Code that includes the window, tests outside this repository too, sees every layer's names
// unqualified, as it did before the layers had namespaces.
using namespace wirdel::dict;
using namespace wirdel::game;
using namespace wirdel::search;
using namespace wirdel::ui;

// The game state's fields (CurrentWord, Board, LastRow, LastCol, TotalScore, SecondsLeft,
// MaxWordLength, ProgressBase, ProgressStep, Dictionary, FoundWords) are members of the window
// through GameState.
class TFormMain : public QWidget, public wirdel::play::GameState, private wirdel::play::GameView {
  Q_OBJECT

 public:
  explicit TFormMain(QWidget* parent = nullptr);

  // The game's course, which the handlers below call.
  wirdel::play::GameModel& Model() { return *Game; }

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
  // Numbered boards and the record of games, in the game's menu.
  void CreateNumberedGames();
  // The game's menu: the options picked go to the model for the next game.
  void GameMenuOptionsChosen();
  void GameMenuFinishGame();
  // How a list loads: without proper names, unless it is the folder's own or the player keeps them.
  ProperNames ProperNamesOf(const wirdel::app::DictionaryFile& file) const;

  // The model's view.
  SquareView& Square(int row, int column) override;
  StringGrid& Table() override;
  void ShowTableEnd() override;
  void SetRowPath(int row, const SquarePath& path) override;
  void ClearRowPaths() override;
  void SetPathsHidden(bool hidden) override;
  void ShowWord(const std::string& word) override;
  void ShowStatus(const std::string& text) override;
  void ShowPassingStatus(const std::string& text) override;
  void AnnounceStatus() override;
  void RepaintStatus() override;
  void ShowClock(const std::string& text) override;
  void SetClockRunning(bool running) override;
  void SetLongWorkCommandsEnabled(bool enabled) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void Beep() override;
  void PumpEvents() override;
  void RunLater(std::function<void()> call) override;
  void SaveFocus() override;
  void RestoreFocus() override;
  void FocusTable() override;
  void Close() override;

  std::unique_ptr<wirdel::play::GameModel> Game;
  BoardPathOverlay* PathOverlay = nullptr;
  TablePathView* TablePaths = nullptr;
  BoardKeys* Keys = nullptr;
  wirdel::app::DictionaryChoice* Choice = nullptr;
  wirdel::app::GameMenu* Options = nullptr;
  // Where the focus was when long work began, to give it back when it ends.
  QPointer<QWidget> FocusBeforeWork;
};
