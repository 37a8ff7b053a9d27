// What the Windows window adds for numbered boards and the record of games: "Gra o numerze…"
// (Ctrl+G), "Gra dnia" (Ctrl+D), "Kopiuj numer planszy", "Historia gier…" (Ctrl+H) and "Kopiuj
// wynik" as groups of the game's menu, every played-out game written to the history file, and the
// number of the board in play in the squares' tooltips and the clock's accessible description.
// The game itself, its texts and its status line stay as they are: nothing here pops up by itself,
// and a history file that could not be written is said in the history window alone.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "GameMenu.h"
#include "GameModel.h"
#include "GameRecorder.h"
#include "GameState.h"

namespace wirdel::win32 {

class NumberedGames : private play::GameObserver {
 public:
  // Runs a call at the next turn of the window's message loop.
  using RunLater = std::function<void(std::function<void()>)>;

  NumberedGames(HWND window, play::GameModel& model, const play::GameState& state, GameMenu& menu,
                std::vector<HWND> squares, HWND clock, std::string historyPath, RunLater later);
  NumberedGames(const NumberedGames&) = delete;
  NumberedGames& operator=(const NumberedGames&) = delete;

  void AskForNumber();
  void DealDaily();
  void CopyNumber();
  void CopyResult();
  // Opens the history once the message that asked for it has been handled, as a menu's
  // WM_COMMAND or a key must return before a modal dialog runs.
  void AskForHistory();

  const play::GameRecorder& Recorder() const { return recorder_; }

 private:
  void OnGameBegan(const play::GameBegan& began) override;
  void NameBoard(const std::wstring& board);
  void ShowHistory();

  HWND window_;
  GameMenu& menu_;
  std::vector<HWND> squares_;
  HWND clock_;
  RunLater later_;
  play::GameModel& model_;
  play::GameRecorder recorder_;
};

}  // namespace wirdel::win32
