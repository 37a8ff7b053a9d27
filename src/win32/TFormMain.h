// The game's one window on Windows: the controls of the layout with their control IDs, their
// fonts and colours at the monitor's dpi, and the handlers that turn the controls' messages into
// calls on the game's model. It draws what the model says (GameView) and decides no rule itself.
#pragma once

#include <windows.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "BoardPathOverlay.h"
#include "BoardSize.h"
#include "DictionaryChoice.h"
#include "GameMenu.h"
#include "GameModel.h"
#include "GameState.h"
#include "GameView.h"
#include "KeyCommands.h"
#include "ListViewGrid.h"
#include "MessagePump.h"
#include "NumberedGames.h"
#include "SquareLabel.h"
#include "WindowFonts.h"
#include "WordTableMenu.h"

namespace wirdel::win32 {

class TFormMain : public KeyTarget, public play::GameView {
 public:
  // Creates the window, centred on its monitor; `showCommand` as WinMain has it.
  TFormMain(HINSTANCE instance, int showCommand);
  ~TFormMain() override;
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;

  // The game's fields, as the window class has always shown them, and the model that changes them.
  play::GameState State;
  std::unique_ptr<play::GameModel> Model;

  // Event handlers, named as in the layout.
  void ButtonLosujClick();
  void TimerTimeTimer();
  void ButtonPauseClick();
  void EditMaxWordLengthChange();
  void LabelLitClick(int row, int column);
  void ButtonSlownikClick();
  void ButtonKomputerClick();
  void GameMenuOptionsChosen();
  void GameMenuFinishGame();
  void FormClose();

  // The table's, "Słownik"'s and the game menu's own commands, whose opener and file dialog tests
  // replace.
  WordTableMenu& TableMenu() { return *tableMenu_; }
  DictionaryChoice& Choice() { return *choice_; }
  GameMenu& Options() { return *options_; }
  NumberedGames& Numbered() { return *numbered_; }

  // The path drawn over the board now.
  const game::SquarePath& ShownPath() const { return overlay_.Shown(); }

  HWND Handle() const override { return window_; }
  bool TakeKey(const MSG& message) override;

  // GameView.
  game::SquareView& Square(int row, int column) override { return *squares_[row][column]; }
  game::StringGrid& Table() override { return *grid_; }
  void ShowTableEnd() override { grid_->ScrollToBottom(); }
  void SetRowPath(int row, const game::SquarePath& path) override;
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

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void LayOut(int dpi);
  void Command(int id, int code);
  void RunKeyCommand(const KeyCommand& command);
  // A shortcut acts exactly as a click: on a disabled button it does nothing.
  void PressButton(int id);
  SquareLabel* SquareOf(HWND control) const;
  void DrawItem(const DRAWITEMSTRUCT& item);
  void DrawStatus(const DRAWITEMSTRUCT& item);
  void PaintGaps();
  POINT SquareCentre(int square) const;
  void RepaintBoard();
  static LRESULT CALLBACK TableProcedure(HWND table, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR form);
  void SetControlText(int id, const std::string& cp1250);
  void RunCallsLater();
  LRESULT Notify(const NMHDR& header);

  HWND window_ = nullptr;
  int dpi_;
  std::unique_ptr<WindowFonts> fonts_;
  std::array<std::array<std::unique_ptr<SquareLabel>, game::BoardSize>, game::BoardSize> squares_;
  std::unique_ptr<ListViewGrid> grid_;
  std::unique_ptr<WordTableMenu> tableMenu_;
  std::unique_ptr<DictionaryChoice> choice_;
  std::unique_ptr<GameMenu> options_;
  std::unique_ptr<NumberedGames> numbered_;
  bool clockRunning_ = false;
  bool longWorkCommandsEnabled_ = true;
  HWND focusBeforeWork_ = nullptr;
  std::deque<std::function<void()>> laterCalls_;
  BoardPathOverlay overlay_{[this] { RepaintBoard(); }};
};

}  // namespace wirdel::win32
