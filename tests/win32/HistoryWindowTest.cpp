// "Historia gier…" on the real Windows window and its dialog: what it shows of a fixture history
// (the games newest first with the day's board marked, the best results, the selected game's
// words, the chart in points or share), what its buttons do, an empty history, and a history file
// that could not be written, said once in this window and never in the status line.
#include <windows.h>

#include <commctrl.h>

#include <filesystem>

#include "BoardNumber.h"
#include "ControlIds.h"
#include "HistoryDialog.h"
#include "HistoryLocation.h"
#include "SystemFixtures.h"
#include "WideText.h"
#include "WindowHarness.h"

using namespace wirdel;
using namespace wirdel::win32;

namespace {

using Lines = std::vector<std::wstring>;

// LB_GETTEXTLEN leaves the ending null out of its count, while LB_GETTEXT writes one. It lands
// where the string already keeps its own terminator, so the line needs no trimming.
Lines ListBoxLines(HWND list) {
  Lines lines;
  for (int item = 0; item < SendMessageW(list, LB_GETCOUNT, 0, 0); ++item) {
    std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, item, 0)), L'\0');
    SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(line.data()));
    lines.push_back(line);
  }
  return lines;
}

// Texts longer than 511 characters come back cut, so expectations must stay shorter than that.
std::wstring TextOf(HWND control) {
  wchar_t text[512] = {};
  GetWindowTextW(control, text, 512);
  return text;
}

// As a click on the row does: the list view tells the dialog.
void SelectRow(HWND dialog, int row) {
  // The mask names the same two bits as the state, so both are set on this row and its other state
  // bits are left alone.
  ListView_SetItemState(GetDlgItem(dialog, HistoryGamesId), row, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
}

// BM_CLICK is sent, not posted, so the dialog has handled the click by the time this returns and
// its effect can be checked on the next line.
void Click(HWND dialog, int id) {
  SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// The letters are joined in board order and as wide text, the same form in which Captions() reads
// the window, so the two can be compared directly.
std::wstring LettersOfBoard(game::BoardNumber number) {
  std::wstring letters;
  for (const std::string& letter : game::LettersOfBoard(number)) letters += Cp1250ToWide(letter);
  return letters;
}

// Each test begins and ends without the history's folder, so no game of another test shows up
// here. The harness opens the main window before this constructor runs, so a test's fixture is put
// in place while the window already exists.
class HistoryWindowTest : public WindowHarness {
 protected:
  HistoryWindowTest() {
    std::filesystem::remove_all(History().parent_path());
    SetClipboard(L"");
  }
  ~HistoryWindowTest() override { std::filesystem::remove_all(History().parent_path()); }

  // The path is UTF-8 and is widened first, because a narrow string given to std::filesystem::path
  // is not read as UTF-8 on Windows.
  static std::filesystem::path History() { return Utf8ToWide(HistoryFilePath()); }
  static void UseFixture() {
    // copy_file without options fails on an existing target, so this relies on the constructor
    // having removed the whole folder.
    std::filesystem::create_directories(History().parent_path());
    std::filesystem::copy_file(support::ProgramFolder() / "games.jsonl", History());
  }
  // Opens the history by Ctrl+H and hands its dialog to `act`; false when it did not open.
  bool WithHistory(const std::function<void(HWND)>& act) const {
    // The visit must exist before the key is sent. Key returns only when the dialog has closed,
    // and the visit's timer is what acts on the dialog and closes it meanwhile.
    DialogVisit visit(HistoryCaption, act);
    Key('H', true);
    return visit.Visited();
  }
};

}  // namespace

// Two games share board 20261219, but only the one with 45 points is marked as the day's, so the
// mark cannot come from the number alone. The dash stands for the share of a game that had no word
// list.
TEST_F(HistoryWindowTest, ListsTheGamesNewestFirstWithTheBestAndTheSelectedGamesWords) {
  UseFixture();
  EXPECT_TRUE(WithHistory([](HWND dialog) {
    EXPECT_EQ(WindowHarness::ItemsOf(GetDlgItem(dialog, HistoryGamesId)),
              (std::vector<Lines>{
                  {L"2026-12-19 18:20", L"20261219", L"50", L"2", L"33%"},
                  {L"2026-12-19 18:05", L"20261219 (gra dnia)", L"45", L"2", L"30%"},
                  {L"2026-12-18 11:00", L"123456", L"20", L"2", L"\u2013"},
                  {L"2026-12-18 09:30", L"123456", L"45", L"2", L"50%"},
                  {L"2026-12-17 20:01", L"20261217 (gra dnia)", L"30", L"3", L"30%"},
              }));
    // The best of each length and each board is picked separately: board 123456 was played for 20
    // and for 45 points, and its line shows 45, while the 20 is still the best at length 4.
    EXPECT_EQ(
        ListBoxLines(GetDlgItem(dialog, HistoryBestId)),
        (Lines{
            L"Najlepszy wynik: 50 pkt, plansza 20261219, 2026-12-19 18:20",
            L"Najlepszy przy d\u0142ugo\u015Bci 4: 20 pkt, plansza 123456, 2026-12-18 11:00",
            L"Najlepszy przy d\u0142ugo\u015Bci 5: 50 pkt, plansza 20261219, 2026-12-19 18:20",
            L"Najlepszy na planszy 123456: 45 pkt, plansza 123456, 2026-12-18 09:30",
            L"Najlepszy na planszy 20261217: 30 pkt, plansza 20261217 (gra dnia), 2026-12-17 "
            L"20:01",
            L"Najlepszy na planszy 20261219: 50 pkt, plansza 20261219, 2026-12-19 18:20",
        }));
    // The failure line is not merely empty but absent when no write has failed.
    EXPECT_EQ(GetDlgItem(dialog, HistoryFailureId), nullptr);
    const HWND words = GetDlgItem(dialog, HistoryWordsId);
    // No row has been selected yet: the dialog opens on the newest game, whose words add up to 3 +
    // 47 = 50.
    EXPECT_EQ(ListBoxLines(words), (Lines{L"TYA \u2013 3", L"PAN \u2013 47"}));
    // The second game's words add up to 3 + 0 + 42 = 45. The word worth nothing is listed, though
    // the game's word count stays 2.
    SelectRow(dialog, 1);
    EXPECT_EQ(ListBoxLines(words),
              (Lines{L"TYA \u2013 3", L"\u0141\u0104KA \u2013 0", L"PAN \u2013 42"}));
    // The copy is of the selected row, not the newest: 45 of 150 points is 30%.
    Click(dialog, HistoryCopyId);
    EXPECT_EQ(WindowHarness::Clipboard(),
              L"Wirdel PL, plansza 20261219, gra dnia 2026-12-19: 45 z 150 punkt\u00F3w (30%), 2 "
              L"s\u0142owa, maksymalna d\u0142ugo\u015B\u0107 5");
  }));
}

// In points the five games are 50, 45, 20, 45 and 30, hence 20 to 50 with the newest, 50, as the
// last. As shares, four remain: 33, 30, 50 and 30, hence 30 to 50 with 33 as the last.
TEST_F(HistoryWindowTest, TheChartSwitchesBetweenPointsAndTheShare) {
  UseFixture();
  EXPECT_TRUE(WithHistory([](HWND dialog) {
    const HWND chart = GetDlgItem(dialog, HistoryChartId);
    EXPECT_EQ(TextOf(chart), L"Gier: 5, wyniki od 20 do 50 pkt, ostatni 50 pkt.");
    const HWND measure = GetDlgItem(dialog, HistoryMeasureId);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // cause is sent by hand.
    SendMessageW(measure, CB_SETCURSEL, 1, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(HistoryMeasureId, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(measure));
    // The game without a list has no share.
    EXPECT_EQ(TextOf(chart), L"Gier: 4, wyniki od 30 do 50 %, ostatni 33 %.");
  }));
}

TEST_F(HistoryWindowTest, ZagrajPonownieDealsTheSelectedGamesBoardFromTheMenuToo) {
  UseFixture();
  // The visit is made directly, as WithHistory would open the dialog by its shortcut and this test
  // goes through the menu.
  DialogVisit visit(HistoryCaption, [](HWND dialog) {
    SelectRow(dialog, 3);
    Click(dialog, HistoryReplayId);
  });
  Pick(L"Historia gier\u2026");
  EXPECT_TRUE(visit.Visited());
  EXPECT_EQ(form->Model->BoardNumber(), 123456u);
  EXPECT_EQ(Captions(), LettersOfBoard(123456));
  EXPECT_TRUE(ClockRunning());
}

TEST_F(HistoryWindowTest, AnEmptyHistorySaysSoAndOffersNothingToCopyOrReplay) {
  EXPECT_TRUE(WithHistory([](HWND dialog) {
    EXPECT_EQ(ListView_GetItemCount(GetDlgItem(dialog, HistoryGamesId)), 0);
    EXPECT_EQ(ListBoxLines(GetDlgItem(dialog, HistoryBestId)),
              Lines{L"Nie zapisano jeszcze \u017Cadnej gry."});
    EXPECT_EQ(TextOf(GetDlgItem(dialog, HistoryChartId)), L"Brak wynik\u00F3w do pokazania.");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, HistoryReplayId)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, HistoryCopyId)));
  }));
  // No game was started in this window, so a board number here would mean that opening the history
  // had dealt one.
  EXPECT_EQ(form->Model->BoardNumber(), std::nullopt);
}

TEST_F(HistoryWindowTest, AHistoryThatCouldNotBeWrittenIsSaidOnceInThisWindowOnly) {
  // A folder where the file should be: no game can be appended.
  std::filesystem::create_directories(History());
  Press(ButtonLosujId);
  // 301 ticks, one more than the game's 300 seconds, so the game is surely over and its write has
  // been tried.
  for (int tick = 0; tick <= 300; ++tick) Tick();
  // Only the stem is searched for, so any ending of the Polish word would be caught.
  EXPECT_EQ(Text(PanelStatusId).find(L"histori"), std::wstring::npos);
  std::wstring said;
  EXPECT_TRUE(
      WithHistory([&said](HWND dialog) { said = TextOf(GetDlgItem(dialog, HistoryFailureId)); }));
  EXPECT_EQ(said, L"Nie uda\u0142o si\u0119 zapisa\u0107 ostatniej gry w historii (" +
                      Utf8ToWide(HistoryFilePath()) + L").");
  // The second opening no longer has the control at all: showing the failure once used it up.
  EXPECT_TRUE(
      WithHistory([](HWND dialog) { EXPECT_EQ(GetDlgItem(dialog, HistoryFailureId), nullptr); }));
}
