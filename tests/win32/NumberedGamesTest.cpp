// Numbered boards and the record of games on the real Windows window: "Gra dnia" (Ctrl+D), the
// board's number and the result copied, and every played-out game, and no other, in the history
// file of the tests' own application data.
#include <windows.h>

#include "BoardNumber.h"
#include "BoardNumberDialog.h"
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

// Answers "Gra o numerze…" with each of `answers` in turn, pressing "Graj" after each ("Anuluj"
// for an empty one), and keeps what the dialog says after each.
struct DialogAnswers {
  std::vector<std::wstring> answers;
  // Its size is also the index of the next answer, so exactly one entry must be added for each
  // answer given.
  std::vector<std::wstring> refusals;
};
// A timer procedure gets no pointer of the caller's, so the answers reach it through this. Null
// means that no dialog is to be answered.
DialogAnswers* answering = nullptr;

// Gives one answer for each timer tick. Returning TRUE goes on to the thread's next window, and
// FALSE ends the search once the dialog has been found.
BOOL CALLBACK AnswerDialog(HWND dialog, LPARAM) {
  wchar_t caption[64] = {};
  GetWindowTextW(dialog, caption, 64);
  if (std::wstring(caption) != BoardNumberCaption || !IsWindowVisible(dialog)) return TRUE;
  if (answering->refusals.size() == answering->answers.size()) return FALSE;
  const std::wstring& answer = answering->answers[answering->refusals.size()];
  SetDlgItemTextW(dialog, BoardNumberEditId, answer.c_str());
  wchar_t refusal[256] = {};
  if (answer.empty()) {
    // Counted before the dialog is cancelled, so that a further tick finds no answer left to give.
    answering->refusals.emplace_back();
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return FALSE;
  }
  // Sent rather than posted, so the dialog has judged the answer before its refusal is read on the
  // next line.
  SendMessageW(dialog, WM_COMMAND, IDOK, 0);
  GetDlgItemTextW(dialog, BoardNumberRefusalId, refusal, 256);
  answering->refusals.emplace_back(refusal);
  return FALSE;
}

// Called from whichever message loop is running on this thread, which is the dialog's own while
// the dialog holds up the test.
void CALLBACK LookForDialog(HWND, UINT, UINT_PTR, DWORD) {
  if (answering) EnumThreadWindows(GetCurrentThreadId(), AnswerDialog, 0);
}

// Removes the history file before and after each test, so the number of recorded games is the
// number this test played out.
class NumberedGamesTest : public WindowHarness {
 protected:
  NumberedGamesTest() {
    DeleteFileW(Utf8ToWide(HistoryFilePath()).c_str());
    SetClipboard(L"");  // what other tests copied
  }
  ~NumberedGamesTest() override { DeleteFileW(Utf8ToWide(HistoryFilePath()).c_str()); }

  // Reads the file afresh on each call, so it shows what was really written.
  static std::vector<play::GameRecord> Recorded() {
    return play::ReadGameHistory(HistoryFilePath()).games;
  }
  void PlayOut() const {
    // 301 ticks for a game of 300 seconds; the last one finds the time already used up.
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
  // rfind with position 0 looks only at the start, so this asks whether the tip begins with the
  // board's number and the menu hint. The comparison of the copied result below works the same
  // way, because its ending depends on the game.
  EXPECT_EQ(
      Tip(LabelLitId(0, 0)).rfind(L"Plansza nr " + std::to_wstring(*number) + L"\nMenu gry", 0),
      0u);
  PlayOut();
  const std::vector<play::GameRecord> games = Recorded();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].number, *number);
  EXPECT_FALSE(games[0].daily);
  // The history keeps the letters in code page 1250, while the captions are wide text.
  EXPECT_EQ(games[0].letters, WideToCp1250(letters));
  EXPECT_EQ(games[0].seconds, 300);
  Pick(L"Kopiuj wynik");
  EXPECT_EQ(Clipboard().rfind(L"Wirdel PL, plansza " + std::to_wstring(*number), 0), 0u);
}

TEST_F(NumberedGamesTest, ControlDDealsTheBoardOfTheDayAndItsNumberCopies) {
  // The number is worked out from the same local date that the shortcut should use, so the test
  // expects no fixed board.
  const game::BoardNumber today = game::DailyBoardNumber(game::LocalNow().date);
  Key('D', true);
  EXPECT_EQ(form->Model->BoardNumber(), today);
  std::wstring letters;
  for (const std::string& letter : game::LettersOfBoard(today)) letters += Cp1250ToWide(letter);
  EXPECT_EQ(Captions(), letters);
  EXPECT_TRUE(ClockRunning());
  Pick(L"Kopiuj numer planszy");
  EXPECT_EQ(Clipboard(), std::to_wstring(today));
  // Only the tip's first line is compared; the rest, after the line break, is left out.
  EXPECT_EQ(Tip(LabelLitId(3, 1)).substr(0, Tip(LabelLitId(3, 1)).find(L'\n')),
            L"Plansza nr " + std::to_wstring(today) + L" (gra dnia)");
  // The clock's name stays what it shows; its description names the board.
  const Spoken clock = SpokenOf(PanelTimeId);
  EXPECT_EQ(clock.name, Text(PanelTimeId));
  EXPECT_EQ(clock.description, L"Plansza nr " + std::to_wstring(today) + L" (gra dnia)");
  // Rows and columns count from 0 in the code but from 1 when spoken: square (3, 1) is row 4,
  // column 2.
  EXPECT_EQ(SpokenOf(LabelLitId(3, 1)).name, L"Litera " + Square(3, 1) + L", wiersz 4, kolumna 2");
  // Deals the day's board a second time, now from the menu. The game begun by Ctrl+D is thereby
  // abandoned, so only one record is expected.
  Pick(L"Gra dnia");
  PlayOut();
  const std::vector<play::GameRecord> games = Recorded();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].number, today);
  EXPECT_TRUE(games[0].daily);
}

TEST_F(NumberedGamesTest, GraONumerzeRefusesWhatIsNoNumberAndDealsTheNumberGiven) {
  const std::wstring refused =
      L"To nie jest numer planszy: same cyfry, bez znaku i odst\u0119p\u00F3w, od 0 do "
      L"4294967295.";
  const struct {
    const char* what;
    std::vector<std::wstring> answers;
    std::vector<std::wstring> said;
    std::optional<game::BoardNumber> dealt;
  } cases[] = {
      {"a number", {L"20261219"}, {L""}, 20261219},
      {"the largest", {L"4294967295"}, {L""}, 4294967295u},
      {"refused, then a number",
       {L"12a", L"-1", L" 7", L"4294967296", L"7"},
       {refused, refused, refused, refused, refused},
       7},
      {"cancelled", {L"12a", L""}, {refused, L""}, std::nullopt},
  };
  for (const auto& [what, answers, said, dealt] : cases) {
    SCOPED_TRACE(what);
    // A fresh window for each case has no board number yet, so in the cancelled case an empty
    // number proves that nothing was dealt.
    form = std::make_unique<TFormMain>(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    Pump();
    DialogAnswers dialog{answers, {}};
    answering = &dialog;
    // Set before the key, because Key does not return until the dialog has closed, and only this
    // timer can answer it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookForDialog);
    Key('G', true);
    KillTimer(nullptr, timer);
    // Cleared while `dialog` still exists, so the pointer never outlives the answers.
    answering = nullptr;
    EXPECT_EQ(dialog.refusals, said);
    EXPECT_EQ(form->Model->BoardNumber(), dealt);
    if (dealt) {
      std::wstring letters;
      for (const std::string& letter : game::LettersOfBoard(*dealt))
        letters += Cp1250ToWide(letter);
      EXPECT_EQ(Captions(), letters);
      EXPECT_TRUE(ClockRunning());
    }
  }
}
