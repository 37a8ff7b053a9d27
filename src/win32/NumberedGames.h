// What the Windows window adds for numbered boards and the record of games: "Gra o numerze…"
// (Ctrl+G), "Gra dnia" (Ctrl+D),
// "Kopiuj numer planszy" and "Kopiuj wynik" as a group of the game's menu, every played-out
// game written to the history file, and the number of the board in play in the squares'
// tooltips. The game itself, its texts and its status line stay as they
// are: nothing here pops up by itself.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "GameMenu.h"
#include "GameModel.h"
#include "GameRecorder.h"
#include "GameState.h"

namespace wirdel::win32 {

class NumberedGames : private play::GameObserver {
 public:
  NumberedGames(HWND window, play::GameModel& model, const play::GameState& state, GameMenu& menu,
                std::vector<HWND> squares, std::string historyPath);
  NumberedGames(const NumberedGames&) = delete;
  NumberedGames& operator=(const NumberedGames&) = delete;

  void AskForNumber();
  void DealDaily();
  void CopyNumber();
  void CopyResult();

  const play::GameRecorder& Recorder() const { return recorder_; }

 private:
  void OnGameBegan(const play::GameBegan& began) override;
  void NameBoard(const std::wstring& board);

  HWND window_;
  GameMenu& menu_;
  std::vector<HWND> squares_;
  play::GameModel& model_;
  play::GameRecorder recorder_;
};

}  // namespace wirdel::win32
