// The game's options on the real Windows window: picked from its menu (as the menu's WM_COMMAND),
// taken by the next game and remembered in the registry, "Zakończ grę" from the menu and Ctrl+E,
// the shortest word's refusal with the length box's note, and which loads leave proper names out.
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>

#include "ControlIds.h"
#include "RegistrySettings.h"
#include "WideText.h"
#include "WindowHarness.h"

using namespace wirdel;
using namespace wirdel::win32;

namespace {

// Row-major, five to a row: K, O and T are squares (0, 0), (0, 1) and (0, 2).
const std::string KotBoard = "KOTABCDEFGHIJLMNPRSUWYZAE";

// The menus that opened while a MenuWatch lived; each is closed as soon as it is seen.
std::vector<HMENU> menusOpened;

// TRUE goes on to the thread's next window, FALSE ends the search. "#32768" is the system's class
// name for menu windows. The handle is asked for before EndMenu, while the menu's window still
// exists to answer.
BOOL CALLBACK CloseOpenMenu(HWND window, LPARAM) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
  menusOpened.push_back(reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)));
  EndMenu();
  return FALSE;
}

// An open menu runs its own message loop, which still dispatches timers; that is how this gets to
// run while the call that opened the menu has not returned.
void CALLBACK LookForMenu(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), CloseOpenMenu, 0);
}

class MenuWatch {
 public:
  // With no window SetTimer ignores the id given and returns a new one, which KillTimer needs. The
  // list is shared, so only one watch may live at a time.
  MenuWatch() : timer_(SetTimer(nullptr, 0, 20, LookForMenu)) { menusOpened.clear(); }
  ~MenuWatch() { KillTimer(nullptr, timer_); }
  MenuWatch(const MenuWatch&) = delete;
  MenuWatch& operator=(const MenuWatch&) = delete;

 private:
  UINT_PTR timer_;
};

class GameOptionsTest : public WindowHarness {
 protected:
  // The registry key and the word list outlast a test, so both are cleared before it and after it.
  GameOptionsTest() {
    RegDeleteTreeW(HKEY_CURRENT_USER, settings::SettingsKey);
    DeleteFileW(L"slowa-win.txt");
  }
  ~GameOptionsTest() override {
    // The window goes first, so that nothing it may write while closing is left behind.
    form.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, settings::SettingsKey);
    DeleteFileW(L"slowa-win.txt");
  }

  void Ticks(int count) const {
    for (int tick = 0; tick < count; ++tick) Tick();
  }
  void Reopen() {
    // Assigning alone would build the new window while the old one still lived; the reset makes it
    // a true second run.
    form.reset();
    form = std::make_unique<TFormMain>(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    Pump();
  }
};

}  // namespace

TEST_F(GameOptionsTest, TheMenuOpensOnTheBoardAndTheClockAndWithF10) {
  const auto rightClick = [this](int id) {
    return [this, id] {
      RECT place;
      GetWindowRect(Control(id), &place);
      // As the system sends it: to the control under the pointer, which passes it up.
      SendMessageW(Control(id), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control(id)),
                   MAKELPARAM(place.left + 2, place.top + 2));
    };
  };
  const struct {
    const char* how;
    std::function<void()> open;
    bool opens;
  } ways[] = {
      {"a right click on the clock", rightClick(PanelTimeId), true},
      {"a right click on a square", rightClick(LabelLitId(4, 2)), true},
      {"a right click on Nowa gra", rightClick(ButtonLosujId), false},
      {"F10 in the length box",
       [this] {
         SetFocus(Control(EditMaxWordLengthId));
         // Posted rather than sent, so that the key passes through the message loop as a real one
         // does.
         PostMessageW(Control(EditMaxWordLengthId), WM_SYSKEYDOWN, VK_F10, 1);
         Pump();
       },
       true},
  };
  for (const auto& [how, open, opens] : ways) {
    SCOPED_TRACE(how);
    const MenuWatch watch;
    open();
    Pump();
    // Comparing the whole list checks both that it is the options menu and that it opened exactly
    // once.
    EXPECT_EQ(menusOpened, opens ? std::vector{form->Options().Handle()} : std::vector<HMENU>{});
  }
}

TEST_F(GameOptionsTest, AChosenLengthRunsFromTheNextGameAndEndsAtItsTime) {
  const struct {
    const wchar_t* entry;
    const wchar_t* start;
    int seconds;
  } lengths[] = {{L"3 minuty", L"3:00", 180}, {L"10 minut", L"10:00", 600}};
  for (const auto& [entry, start, seconds] : lengths) {
    SCOPED_TRACE(WideToUtf8(entry));
    Press(ButtonLosujId);
    Pick(entry);
    EXPECT_EQ(Text(PanelTimeId), L"5:00");  // the game in play keeps its length
    Press(ButtonLosujId);
    EXPECT_EQ(Text(PanelTimeId), start);
    // 180 ticks take 3:00 down to 0:00 with the clock still running; the one after stops it.
    Ticks(seconds);
    EXPECT_EQ(Text(PanelTimeId), L"0:00");
    EXPECT_TRUE(ClockRunning());
    Tick();
    EXPECT_FALSE(ClockRunning());
    EXPECT_TRUE(Checked(entry));
    // rfind from position 0 finds only a match at the very start, so the rest of the tip is left
    // open.
    EXPECT_EQ(Tip(PanelTimeId).rfind(L"Czas gry: " + std::wstring(entry) + L"; ", 0), 0u);
    // Puts the usual length back, since the next round expects its first game to start at 5:00.
    Pick(L"5 minut");
  }
}

TEST_F(GameOptionsTest, AnUntimedGameCountsUpAndEndsByZakonczGre) {
  const struct {
    const char* how;
    std::function<void()> finish;
  } finishes[] = {{"Ctrl+E", [this] { Key('E', true); }},
                  {"the menu's entry", [this] { Pick(L"Zako\u0144cz gr\u0119"); }}};
  // Picked once for both rounds: the choice holds from game to game.
  Pick(L"bez limitu");
  for (const auto& [how, finish] : finishes) {
    SCOPED_TRACE(how);
    Press(ButtonLosujId);
    SetLetters(KotBoard);
    EXPECT_EQ(Text(PanelTimeId), L"0:00");
    Ticks(61);
    EXPECT_EQ(Text(PanelTimeId), L"1:01");
    // Leaves a K in the word box, so that the check below can tell an ignored click, "K", from an
    // accepted one, "KO".
    ClickSquare(0, 0);
    finish();
    EXPECT_FALSE(ClockRunning());
    EXPECT_EQ(Text(PanelTimeId), L"1:01");
    ClickSquare(0, 1);  // the game is over: no more clicks
    EXPECT_EQ(Text(EditSlowoId), L"K");
  }
}

TEST_F(GameOptionsTest, ZakonczGreEndsAPausedGameShowingItsBoard) {
  Press(ButtonLosujId);
  SetLetters(KotBoard);
  // One tick makes the time 4:59, which a clock set back to 5:00 could not pass for.
  Tick();
  Press(ButtonPauseId);
  Key('E', true);
  EXPECT_FALSE(ClockRunning());
  EXPECT_EQ(Text(PanelTimeId), L"4:59");
  // The pause had hidden the letters; ending the game has to bring them back.
  EXPECT_EQ(Captions(), Cp1250ToWide(KotBoard));
}

TEST_F(GameOptionsTest, TheShortestWordRefusesAShorterOneAndTheLengthBoxSaysWhenNothingIsLeft) {
  Pick(L"3 litery");
  // K is in the dictionary, so only its length can be the reason for the refusal.
  SetDictionary({"K", "KOT"});
  Press(ButtonLosujId);
  SetLetters(KotBoard);
  ClickSquare(0, 0);
  // The second click on the same square submits the one-letter word.
  ClickSquare(0, 0);
  EXPECT_EQ(Text(PanelStatusId), L"S\u0142owo \"K\" jest za kr\u00F3tkie.");
  EXPECT_TRUE(Rows().size() == 1u);  // "Suma punktów:" alone
  // The last square comes twice: the repeat submits KOT.
  for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 2}}) {
    ClickSquare(row, column);
  }
  EXPECT_EQ(Rows()[0][1], L"KOT");
  EXPECT_EQ(Tip(EditMaxWordLengthId), L"");
  // At most 2 letters against at least 3 leaves no word possible, so the note appears; with the
  // shortest at 2 the limits meet and it goes.
  SetWindowTextW(Control(EditMaxWordLengthId), L"2");
  Pump();
  EXPECT_EQ(Tip(EditMaxWordLengthId),
            L"Najkr\u00F3tsze s\u0142owo (3 litery) jest d\u0142u\u017Csze ni\u017C ta "
            L"d\u0142ugo\u015B\u0107: Komputer nie znajdzie \u017Cadnego s\u0142owa.");
  Pick(L"2 litery");
  EXPECT_EQ(Tip(EditMaxWordLengthId), L"");
}

// The folder's own slowa-win.txt always loads whole, as it always has; the same words chosen,
// dropped or remembered leave the names of a mostly lower-case list out, unless the player keeps
// them.
TEST_F(GameOptionsTest, OnlyTheFoldersOwnListKeepsItsProperNamesUnlessTheyAreKept) {
  // The "d" is written \x64 because a plain one would be read as part of the escape \xF3. One name
  // among three words makes the counts 3 and 2.
  const std::string words = "kot\n\xA3\xF3\x64\x9F\npies\n";  // Łódź among them
  const std::wstring whole = L"Wczytano 3 slow (z tego zapisano 3)";
  const std::wstring withoutNames = L"Wczytano 3 slow (z tego zapisano 2)";
  WriteList(L"chosen.txt", words);
  wchar_t chosen[MAX_PATH];
  GetFullPathNameW(L"chosen.txt", MAX_PATH, chosen, nullptr);
  // Answers in place of the file dialog, which would wait for a user.
  form->Choice().SetChooser([&](HWND) { return WideToUtf8(chosen); });
  const struct {
    const char* how;
    std::function<void()> load;
    std::wstring withTheRuleOn;
  } loads[] = {
      {"Słownik finding slowa-win.txt",
       [&] {
         WriteList(L"slowa-win.txt", words);
         Press(ButtonSlownikId);
         // Must be gone again before the third load, which is to find the chosen list instead.
         DeleteFileW(L"slowa-win.txt");
       },
       whole},
      {"chosen with Ctrl+O",
       [&] {
         Key('O', true);
         Pump();  // the load starts once the key is handled
       },
       withoutNames},
      {"Słownik finding the chosen list", [&] { Press(ButtonSlownikId); }, withoutNames},
  };
  ASSERT_TRUE(Checked(L"Bez nazw w\u0142asnych"));
  // The rule starts on, and the Pick at the end of each round flips it, so the second round runs
  // with it off. The loads keep their order, as the third depends on the second's choice.
  for (const bool leaveOut : {true, false}) {
    for (const auto& [how, load, withTheRuleOn] : loads) {
      SCOPED_TRACE(std::string(how) + (leaveOut ? ", rule on" : ", rule off"));
      load();
      EXPECT_EQ(Text(PanelStatusId), leaveOut ? withTheRuleOn : whole);
    }
    Pick(L"Bez nazw w\u0142asnych");
    EXPECT_EQ(Checked(L"Bez nazw w\u0142asnych"), !leaveOut);
  }
}

TEST_F(GameOptionsTest, TheChosenOptionsAreRememberedForTheNextRun) {
  Pick(L"10 minut");
  Pick(L"2 litery");
  Pick(L"Bez nazw w\u0142asnych");
  Reopen();
  EXPECT_EQ(form->Model->Settings().gameSeconds, 600);
  EXPECT_EQ(form->Model->Settings().shortestWord, 2);
  EXPECT_TRUE(Checked(L"10 minut"));
  EXPECT_FALSE(Checked(L"5 minut"));
  EXPECT_TRUE(Checked(L"2 litery"));
  EXPECT_FALSE(Checked(L"Bez nazw w\u0142asnych"));
  EXPECT_EQ(Tip(PanelTimeId),
            L"Czas gry: 10 minut; najkr\u00F3tsze s\u0142owo: 2 litery; z nazwami "
            L"w\u0142asnymi.\nOpcje: prawy przycisk lub F10; Zako\u0144cz gr\u0119: Ctrl+E");
  Press(ButtonLosujId);
  EXPECT_EQ(Text(PanelTimeId), L"10:00");
  Pick(L"bez limitu");
  Reopen();
  // No limit has to come back as such, and not as the 300 seconds that stand in for a missing
  // choice.
  EXPECT_EQ(form->Model->Settings().gameSeconds, std::nullopt);
}

// What another program or an older version left in the key: only the choices offered are taken.
TEST_F(GameOptionsTest, RememberedValuesThatAreNoChoiceLeaveTheDefaults) {
  // The two values are judged separately: 7 seconds and length 0 both fall back, to 300 and 1; 0
  // seconds is kept as no limit while length 5 beside it becomes 1; 0xFFFFFFFF becomes 300 while
  // the 3 beside it stays.
  const struct {
    DWORD seconds, shortest;
    std::optional<int> expectedSeconds;
    int expectedShortest;
  } stored[] = {{180, 4, 180, 4}, {7, 0, 300, 1}, {0, 5, std::nullopt, 1}, {0xFFFFFFFF, 3, 300, 3}};
  for (const auto& [seconds, shortest, expectedSeconds, expectedShortest] : stored) {
    SCOPED_TRACE(std::to_string(seconds) + ", " + std::to_string(shortest));
    RegSetKeyValueW(HKEY_CURRENT_USER, settings::SettingsKey, L"GameSeconds", REG_DWORD, &seconds,
                    sizeof seconds);
    RegSetKeyValueW(HKEY_CURRENT_USER, settings::SettingsKey, L"ShortestWord", REG_DWORD, &shortest,
                    sizeof shortest);
    // Comes after both writes because the values are looked for by the newly opened window.
    Reopen();
    EXPECT_EQ(form->Model->Settings().gameSeconds, expectedSeconds);
    EXPECT_EQ(form->Model->Settings().shortestWord, expectedShortest);
  }
}
