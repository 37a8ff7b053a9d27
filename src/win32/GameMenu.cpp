/*
 * Builds one popup menu and one tooltip control and keeps both in step with the remembered
 * options. A picked entry reaches Take as a command ID, which is turned back into a choice by its
 * distance from the first ID of its group; Take then stores the choice, refreshes marks and
 * tooltip through ShowChosen and calls the owner back. Options are read from the settings each
 * time, not kept here. Added entries carry their own actions and are numbered after the built-in
 * ones.
 */
#include "GameMenu.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "OptionTexts.h"
#include "RegistrySettings.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

// Past the controls' IDs, so an entry's WM_COMMAND is told apart from theirs.
constexpr int GameLengthFirstCommand = 301;
// IDs count up from each group's first, so a group must stay below the next one's start: lengths
// have room for 301 to 310, shortest words for 311 to 320. The added entries come last and have no
// group above them.
constexpr int ShortestWordFirstCommand = 311;
constexpr int ProperNamesCommand = 321;
constexpr int FinishGameCommand = 331;
constexpr int AddedFirstCommand = 341;

constexpr wchar_t KeysNote[] = L"\nOpcje: prawy przycisk lub F10; Zako\u0144cz gr\u0119: Ctrl+E";

// "Czas gry"'s entries in the menu's order: the lengths offered, then no limit.
std::vector<std::optional<int>> GameLengths() {
  // The position in this list is the entry's offset from GameLengthFirstCommand. Build, Take and
  // ShowChosen all rely on the same order.
  std::vector<std::optional<int>> lengths(play::GameSecondsChoices.begin(),
                                          play::GameSecondsChoices.end());
  lengths.push_back(std::nullopt);
  return lengths;
}

play::PlaySettings ChosenOptions() {
  play::PlaySettings options;
  settings::ReadGameOptions(options);
  return options;
}

void AddEntry(HMENU menu, int id, const std::string& cp1250) {
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), Cp1250ToWide(cp1250).c_str());
}

void AddSubmenu(HMENU menu, HMENU submenu, const char* cp1250) {
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), Cp1250ToWide(cp1250).c_str());
}

// The tooltip control finds a tool by `hwnd` and `uId` together, so both must be what AddTool
// registered.
void SetTip(HWND tooltip, HWND window, HWND control, const std::wstring& text) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void AddTool(HWND tooltip, HWND window, HWND control) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // TTF_IDISHWND makes the whole control the tool's area, and TTF_SUBCLASS lets the tooltip watch
  // its mouse messages without the window relaying them.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

GameMenu::GameMenu(HWND window, HWND clock, HWND lengthBox, Commands commands)
    : window_(window),
      clock_(clock),
      lengthBox_(lengthBox),
      commands_(std::move(commands)),
      menu_(CreatePopupMenu()),
      tooltip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                               nullptr, nullptr)) {
  Build();
  AddTool(tooltip_, window_, clock_);
  AddTool(tooltip_, window_, lengthBox_);
  // Wide enough for the summary; its line breaks need a width set.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
  // Comes last, since it marks entries made by Build and sets the text of the clock's tool added
  // above.
  ShowChosen();
}

GameMenu::~GameMenu() {
  // Destroys the submenus too, as they are attached to this menu.
  DestroyMenu(menu_);
  // The tooltip is owned by the window and is destroyed along with it, so it may already be gone
  // here.
  if (IsWindow(tooltip_)) DestroyWindow(tooltip_);
}

void GameMenu::Build() {
  HMENU lengths = CreatePopupMenu();
  int id = GameLengthFirstCommand;
  for (const std::optional<int> seconds : GameLengths()) {
    AddEntry(lengths, id++, play::GameLengthName(seconds));
  }
  AddSubmenu(menu_, lengths, play::GameLengthEntry);
  HMENU shortest = CreatePopupMenu();
  for (int letters = 1; letters <= game::LongestShortestWord; ++letters) {
    // A word of 3 letters gets 311 + 3 - 1 = 313; Take reverses the sum.
    AddEntry(shortest, ShortestWordFirstCommand + letters - 1, play::LettersName(letters));
  }
  AddSubmenu(menu_, shortest, play::ShortestWordEntry);
  AddEntry(menu_, ProperNamesCommand, play::ProperNamesEntry);
  AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
  AddEntry(menu_, FinishGameCommand, std::string(play::FinishGameEntry) + "\tCtrl+E");
}

void GameMenu::Show(POINT screen) {
  if (screen.x == -1 && screen.y == -1) {
    RECT clock;
    GetWindowRect(clock_, &clock);
    screen = {clock.left, clock.bottom};
  }
  // Refreshed at each opening, because the added entries' enabled() answers may have changed since
  // the last one.
  ShowChosen();
  // The entry picked comes back as the window's WM_COMMAND.
  TrackPopupMenu(menu_, TPM_RIGHTBUTTON, screen.x, screen.y, 0, window_, nullptr);
}

void GameMenu::AddGroup(std::vector<Entry> entries) {
  AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
  for (Entry& entry : entries) {
    // The size before the push is the new entry's index, so numbering runs on across groups: the
    // first entry ever added is 341, the next 342.
    AddEntry(menu_, AddedFirstCommand + static_cast<int>(added_.size()), entry.text);
    added_.push_back(std::move(entry));
  }
}

bool GameMenu::Take(int id) {
  const int added = id - AddedFirstCommand;
  if (added >= 0 && added < static_cast<int>(added_.size())) {
    // Asked again here, since the state may have changed after the entry was drawn. A disabled
    // entry still counts as taken, so the caller looks no further.
    if (added_[added].enabled()) added_[added].run();
    return true;
  }
  // Both options are read first, so that storing a change to one keeps the other.
  play::PlaySettings options = ChosenOptions();
  const std::vector<std::optional<int>> lengths = GameLengths();
  // Both offsets are worked out before either is tested: 302 gives length 1, the second entry,
  // while 313 gives letters 3.
  const int length = id - GameLengthFirstCommand;
  const int letters = id - ShortestWordFirstCommand + 1;
  if (length >= 0 && length < static_cast<int>(lengths.size())) {
    options.gameSeconds = lengths[length];
  } else if (letters >= 1 && letters <= game::LongestShortestWord) {
    options.shortestWord = letters;
  } else if (id == ProperNamesCommand) {
    // Picking the entry flips the remembered value, and optionsChosen is not called for it.
    settings::RememberLeavesOutProperNames(!settings::LeavesOutProperNames());
    ShowChosen();
    return true;
  } else if (id == FinishGameCommand) {
    commands_.finishGame();
    return true;
  } else {
    return false;
  }
  settings::RememberGameOptions(options);
  ShowChosen();
  commands_.optionsChosen();
  return true;
}

void GameMenu::ShowChosen() {
  const play::PlaySettings options = ChosenOptions();
  const std::vector<std::optional<int>> lengths = GameLengths();
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    // A remembered length that is not among those offered moves no mark.
    if (lengths[i] != options.gameSeconds) continue;
    const int chosen = GameLengthFirstCommand + static_cast<int>(i);
    // Searching by command reaches into submenus, so the top menu's handle is enough. The range
    // clears the group's other marks.
    CheckMenuRadioItem(menu_, GameLengthFirstCommand,
                       GameLengthFirstCommand + static_cast<int>(lengths.size()) - 1, chosen,
                       MF_BYCOMMAND);
  }
  CheckMenuRadioItem(menu_, ShortestWordFirstCommand,
                     ShortestWordFirstCommand + game::LongestShortestWord - 1,
                     ShortestWordFirstCommand + options.shortestWord - 1, MF_BYCOMMAND);
  for (std::size_t i = 0; i < added_.size(); ++i) {
    EnableMenuItem(menu_, AddedFirstCommand + static_cast<UINT>(i),
                   MF_BYCOMMAND | (added_[i].enabled() ? MF_ENABLED : MF_GRAYED));
  }
  const bool leaveOut = settings::LeavesOutProperNames();
  CheckMenuItem(menu_, ProperNamesCommand, MF_BYCOMMAND | (leaveOut ? MF_CHECKED : MF_UNCHECKED));
  SetTip(tooltip_, window_, clock_,
         Cp1250ToWide(play::OptionsSummary(options, leaveOut)) + KeysNote);
}

void GameMenu::ShowTip(HWND control, const std::wstring& text) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  // Fails for a control not registered yet, so the first call adds the tool and later ones only
  // change its text.
  if (!SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
    AddTool(tooltip_, window_, control);
  }
  SetTip(tooltip_, window_, control, text);
}

void GameMenu::ShowLengthNote(int maxWordLength) {
  const std::optional<std::string> note =
      play::NothingToFindNote(ChosenOptions().shortestWord, maxWordLength);
  // An empty text keeps the tip from appearing, which takes back an earlier note once it no longer
  // applies.
  SetTip(tooltip_, window_, lengthBox_, note ? Cp1250ToWide(*note) : std::wstring());
}

}  // namespace wirdel::win32
