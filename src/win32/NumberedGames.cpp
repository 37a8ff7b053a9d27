/*
 * Joins the numbered-board commands, the recorder and the window through the game model. A command
 * picks a board number and hands it to model_, and the model reports a begun game back through
 * OnGameBegan, which renames the board in the tooltips and for screen readers. The recorder
 * observes the same model and supplies the last result and the history file, so the copy and
 * history commands draw on it.
 */
#include "NumberedGames.h"

#include "AccessibleNames.h"
#include "BoardNumberDialog.h"
#include "CalendarDate.h"
#include "Clipboard.h"
#include "GameHistory.h"
#include "HistoryDialog.h"
#include "HistoryFigures.h"
#include "LocalTime.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

constexpr wchar_t MenuHint[] =
    L"Menu gry: prawy przycisk myszy albo F10 (Ctrl+G gra o numerze, Ctrl+D gra dnia, Ctrl+H "
    L"historia gier)";

}  // namespace

NumberedGames::NumberedGames(HWND window, play::GameModel& model, const play::GameState& state,
                             GameMenu& menu, std::vector<HWND> squares, HWND clock,
                             std::string historyPath, RunLater later)
    : window_(window),
      menu_(menu),
      squares_(std::move(squares)),
      clock_(clock),
      later_(std::move(later)),
      model_(model),
      recorder_(model, state, std::move(historyPath)) {
  model.AddObserver(recorder_);
  model.AddObserver(*this);
  // In code page 1250 \x85 is the ellipsis, and the text after the tab is the shortcut column. An
  // entry's second function tells whether there is something to copy.
  menu.AddGroup({
      {"Gra o numerze\x85\tCtrl+G", [this] { AskForNumber(); }},
      {"Gra dnia\tCtrl+D", [this] { DealDaily(); }},
      {"Kopiuj numer planszy", [this] { CopyNumber(); },
       [this] { return model_.BoardNumber().has_value(); }},
  });
  menu.AddGroup({
      {"Historia gier\x85\tCtrl+H", [this] { AskForHistory(); }},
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

// The board's number is a hover away on every square, with where its menu is; a screen reader
// reads it as the clock's description.
void NumberedGames::NameBoard(const std::wstring& board) {
  // With board 12 dealt as the daily game, the tip is "Plansza nr 12 (gra dnia)" with the hint on
  // the line below; before a first game it is the hint alone.
  const std::wstring tip = board.empty() ? MenuHint : board + L'\n' + MenuHint;
  for (HWND square : squares_) menu_.ShowTip(square, tip);
  SetAccessibleDescription(clock_, board);
}

void NumberedGames::AskForNumber() {
  if (const std::optional<game::BoardNumber> number = AskForBoardNumber(window_)) {
    model_.NewNumberedGame(*number, false);
  }
}

void NumberedGames::DealDaily() {
  // The date is read at the call, so after local midnight the next daily deal uses the new date.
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

void NumberedGames::AskForHistory() {
  // The queued call captures this object, which must therefore still exist when it runs.
  later_([this] { ShowHistory(); });
}

void NumberedGames::ShowHistory() {
  const play::GameHistory history = play::ReadGameHistory(recorder_.HistoryPath());
  const std::wstring failure =
      recorder_.TakeFailure() ? L"Nie uda\u0142o si\u0119 zapisa\u0107 ostatniej gry w historii (" +
                                    Utf8ToWide(recorder_.HistoryPath()) + L")."
                              : std::wstring();
  // The qualifier is needed: inside the class, plain ShowHistory finds this method and not the
  // dialog's function. When no number comes back, the game in play goes on.
  if (const auto number = win32::ShowHistory(window_, history.games, failure)) {
    model_.NewNumberedGame(*number, false);
  }
}

}  // namespace wirdel::win32
