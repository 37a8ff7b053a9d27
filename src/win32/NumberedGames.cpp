#include "NumberedGames.h"

#include "BoardNumberDialog.h"
#include "CalendarDate.h"
#include "Clipboard.h"
#include "HistoryFigures.h"
#include "LocalTime.h"
#include "WideText.h"

namespace wirdel::win32 {

NumberedGames::NumberedGames(HWND window, play::GameModel& model, const play::GameState& state,
                             GameMenu& menu, std::string historyPath)
    : window_(window), model_(model), recorder_(model, state, std::move(historyPath)) {
  model.AddObserver(recorder_);
  menu.AddGroup({
      {"Gra o numerze\x85\tCtrl+G", [this] { AskForNumber(); }},
      {"Gra dnia\tCtrl+D", [this] { DealDaily(); }},
      {"Kopiuj numer planszy", [this] { CopyNumber(); },
       [this] { return model_.BoardNumber().has_value(); }},
      // Only once a game has been played out here.
      {"Kopiuj wynik", [this] { CopyResult(); },
       [this] { return recorder_.LastGame().has_value(); }},
  });
}

void NumberedGames::AskForNumber() {
  if (const std::optional<game::BoardNumber> number = AskForBoardNumber(window_)) {
    model_.NewNumberedGame(*number, false);
  }
}

void NumberedGames::DealDaily() {
  model_.NewNumberedGame(game::DailyBoardNumber(game::LocalNow().date), true);
}

void NumberedGames::CopyNumber() {
  if (const auto number = model_.BoardNumber()) {
    CopyToClipboard(window_, std::to_wstring(*number));
  }
}

void NumberedGames::CopyResult() {
  if (const auto& game = recorder_.LastGame()) {
    CopyToClipboard(window_, Cp1250ToWide(play::ResultLine(*game)));
  }
}

}  // namespace wirdel::win32
