// What the Windows window adds for numbered boards and the record of games: "Gra o numerze…"
// (Ctrl+G), "Gra dnia" (Ctrl+D),
// "Kopiuj numer planszy" and "Kopiuj wynik" as a group of the game's menu, and every played-out
// game written to the history file. The game itself, its texts and its status line stay as they
// are: nothing here pops up by itself.
#pragma once

#include <windows.h>

#include <string>

#include "GameMenu.h"
#include "GameModel.h"
#include "GameRecorder.h"
#include "GameState.h"

namespace wirdel::win32 {

class NumberedGames {
 public:
  NumberedGames(HWND window, play::GameModel& model, const play::GameState& state, GameMenu& menu,
                std::string historyPath);
  NumberedGames(const NumberedGames&) = delete;
  NumberedGames& operator=(const NumberedGames&) = delete;

  void AskForNumber();
  void DealDaily();
  void CopyNumber();
  void CopyResult();

  const play::GameRecorder& Recorder() const { return recorder_; }

 private:
  HWND window_;
  play::GameModel& model_;
  play::GameRecorder recorder_;
};

}  // namespace wirdel::win32
