#include "NumberedGames.h"

#include "BoardNumberDialog.h"
#include "CalendarDate.h"
#include "Clipboard.h"
#include "HistoryFigures.h"
#include "LocalTime.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

constexpr wchar_t MenuHint[] =
    L"Menu gry: prawy przycisk myszy albo F10 (Ctrl+G gra o numerze, Ctrl+D gra dnia)";

}  // namespace

NumberedGames::NumberedGames(HWND window, play::GameModel& model, const play::GameState& state,
                             GameMenu& menu, std::vector<HWND> squares, std::string historyPath)
    : window_(window),
      menu_(menu),
      squares_(std::move(squares)),
      model_(model),
      recorder_(model, state, std::move(historyPath)) {
  model.AddObserver(recorder_);
  model.AddObserver(*this);
  menu.AddGroup({
      {"Gra o numerze\x85\tCtrl+G", [this] { AskForNumber(); }},
      {"Gra dnia\tCtrl+D", [this] { DealDaily(); }},
      {"Kopiuj numer planszy", [this] { CopyNumber(); },
       [this] { return model_.BoardNumber().has_value(); }},
      // Only once a game has been played out here.
      {"Kopiuj wynik", [this] { CopyResult(); },
       [this] { return recorder_.LastGame().has_value(); }},
  });
  NameBoard({});
}

void NumberedGames::OnGameBegan(const play::GameBegan& began) {
  std::wstring board = L"Plansza nr " + std::to_wstring(began.boardNumber.value_or(0));
  if (began.daily) board += L" (gra dnia)";
  NameBoard(board);
}

// The board's number is a hover away on every square, with where its menu is.
void NumberedGames::NameBoard(const std::wstring& board) {
  const std::wstring tip = board.empty() ? MenuHint : board + L'\n' + MenuHint;
  for (HWND square : squares_) menu_.ShowTip(square, tip);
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
