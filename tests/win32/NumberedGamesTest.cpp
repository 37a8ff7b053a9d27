// Numbered boards and the record of games on the real Windows window: "Gra dnia" (Ctrl+D), the
// board's number and the result copied, and every played-out game, and no other, in the history
// file of the tests' own application data.
#include <windows.h>

#include "BoardNumber.h"
#include "CalendarDate.h"
#include "ControlIds.h"
#include "GameHistory.h"
#include "HistoryLocation.h"
#include "LocalTime.h"
#include "WideText.h"
#include "WindowHarness.h"

using namespace wirdel;
using namespace wirdel::win32;

namespace {

class NumberedGamesTest : public WindowHarness {
 protected:
  NumberedGamesTest() {
    DeleteFileW(Utf8ToWide(HistoryFilePath()).c_str());
    Clipboard();  // what other tests copied
  }
  ~NumberedGamesTest() override { DeleteFileW(Utf8ToWide(HistoryFilePath()).c_str()); }

  static std::vector<play::GameRecord> Recorded() {
    return play::ReadGameHistory(HistoryFilePath()).games;
  }
  static std::wstring Clipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      text = static_cast<const wchar_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    EmptyClipboard();
    CloseClipboard();
    return text;
  }
  // Plays the game in play out: the test's own ticks, the window's timer stopped.
  void PlayOut() const {
    KillTimer(Window(), TimerTimeId);
    for (int tick = 0; tick <= 300; ++tick) Tick();
  }
};

}  // namespace

TEST_F(NumberedGamesTest, OnlyAPlayedOutGameIsRecordedAndItsResultCopied) {
  Pick(L"Kopiuj wynik");  // no game played out yet: nothing to copy
  EXPECT_EQ(Clipboard(), L"");
  Press(ButtonLosujId);
  Press(ButtonLosujId);  // the first game, abandoned, is not recorded
  const auto number = form->Model->BoardNumber();
  ASSERT_TRUE(number);
  const std::wstring letters = Captions();
  PlayOut();
  const std::vector<play::GameRecord> games = Recorded();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].number, *number);
  EXPECT_FALSE(games[0].daily);
  EXPECT_EQ(games[0].letters, WideToCp1250(letters));
  EXPECT_EQ(games[0].seconds, 300);
  Pick(L"Kopiuj wynik");
  EXPECT_EQ(Clipboard().rfind(L"Wirdel PL, plansza " + std::to_wstring(*number), 0), 0u);
}

TEST_F(NumberedGamesTest, ControlDDealsTheBoardOfTheDayAndItsNumberCopies) {
  const game::BoardNumber today = game::DailyBoardNumber(game::LocalNow().date);
  Key('D', true);
  EXPECT_EQ(form->Model->BoardNumber(), today);
  std::wstring letters;
  for (const std::string& letter : game::LettersOfBoard(today)) letters += Cp1250ToWide(letter);
  EXPECT_EQ(Captions(), letters);
  EXPECT_TRUE(ClockRunning());
  Pick(L"Kopiuj numer planszy");
  EXPECT_EQ(Clipboard(), std::to_wstring(today));
  Pick(L"Gra dnia");
  PlayOut();
  const std::vector<play::GameRecord> games = Recorded();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].number, today);
  EXPECT_TRUE(games[0].daily);
}
