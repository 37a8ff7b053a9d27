/*
 * Drives the real main window from the test's own thread: controls are found by ID, input is sent
 * or posted to them, and Pump then lets the window handle what is waiting. A modal box or dialog
 * holds up the call that opened it, so MessageBoxAnswer and DialogVisit work from a thread timer
 * that the dialog's own loop keeps serving. Either must therefore be created before the action
 * that opens the dialog. Both are reached through a file-wide pointer, so only one of each kind
 * can be active at a time.
 */
#include "WindowHarness.h"

#include <commctrl.h>
#include <oleacc.h>

#include <cstring>
#include <optional>
#include <utility>

#include "BoardSize.h"
#include "ControlIds.h"
#include "WideText.h"

using namespace wirdel::win32;

namespace {

// Timer and enumeration callbacks find the active object here; the pointers are set only while it
// lives.
MessageBoxAnswer* answering = nullptr;
DialogVisit* visiting = nullptr;

// Copies the texts of the first visible dialog of this thread and presses OK. "#32770" is the
// window class of Windows dialogs, so any dialog matches, not just message boxes.
BOOL CALLBACK AnswerBox(HWND box, LPARAM) {
  wchar_t windowClass[16] = {};
  GetClassNameW(box, windowClass, 16);
  if (std::wstring(windowClass) != L"#32770" || !IsWindowVisible(box)) return TRUE;
  wchar_t text[512] = {};
  GetWindowTextW(box, text, 512);
  answering->caption = text;
  // 0xFFFF is the control ID that Windows gives to a message box's text.
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  answering->text = text;
  SendMessageW(box, WM_COMMAND, IDOK, 0);
  return FALSE;
}

// The entry of that text, in the menu or one of its submenus: its command ID and its menu.
std::optional<std::pair<UINT, HMENU>> MenuEntry(HMENU menu, const std::wstring& text) {
  // Searches depth first. An entry that opens a submenu is entered but never matched by its own
  // text.
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (HMENU submenu = GetSubMenu(menu, i)) {
      if (auto found = MenuEntry(submenu, text)) return found;
      continue;
    }
    wchar_t name[128] = {};
    GetMenuStringW(menu, i, name, 128, MF_BYPOSITION);
    std::wstring shown = name;
    // The shortcut follows a tab in the entry's text and is cut off, so "Gra\tCtrl+N" is found as
    // "Gra". Without a tab, find gives npos and the whole text stays.
    shown = shown.substr(0, shown.find(L'\t'));
    if (shown == text) return std::pair{GetMenuItemID(menu, i), menu};
  }
  return std::nullopt;
}

// Stores the thread's first tooltip window through `found` and stops; if there is none, the
// caller's handle stays as it was.
BOOL CALLBACK KeepTooltip(HWND window, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wstring(name) != TOOLTIPS_CLASSW) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

// The timer belongs to no window, so any message loop of this thread runs Look about every 20 ms.
MessageBoxAnswer::MessageBoxAnswer() : timer_(SetTimer(nullptr, 0, 20, Look)) {
  answering = this;
}

// Both steps are needed: a tick already waiting in the queue can still arrive after KillTimer, and
// then finds no object to use.
MessageBoxAnswer::~MessageBoxAnswer() {
  KillTimer(nullptr, timer_);
  answering = nullptr;
}

void CALLBACK MessageBoxAnswer::Look(HWND, UINT, UINT_PTR, DWORD) {
  if (answering) EnumThreadWindows(GetCurrentThreadId(), AnswerBox, 0);
}

DialogVisit::DialogVisit(std::wstring caption, std::function<void(HWND)> act)
    : caption_(std::move(caption)), act_(std::move(act)), timer_(SetTimer(nullptr, 0, 20, Look)) {
  visiting = this;
}

DialogVisit::~DialogVisit() {
  KillTimer(nullptr, timer_);
  visiting = nullptr;
}

// Once the dialog has been visited, later ticks do nothing, so the action runs at most once.
void CALLBACK DialogVisit::Look(HWND, UINT, UINT_PTR, DWORD) {
  if (visiting && !visiting->visited_) EnumThreadWindows(GetCurrentThreadId(), Visit, 0);
}

BOOL CALLBACK DialogVisit::Visit(HWND window, LPARAM) {
  wchar_t caption[128] = {};
  GetWindowTextW(window, caption, 128);
  if (caption != visiting->caption_ || !IsWindowVisible(window)) return TRUE;
  // Set before the action, because the action may itself handle messages and let the timer in
  // again.
  visiting->visited_ = true;
  visiting->act_(window);
  // The action may have closed the dialog already. If not, it is cancelled here, since the test
  // resumes only after the dialog ends.
  if (IsWindow(window)) PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  return FALSE;
}

// Writes the bytes as given, so the caller decides on encoding and line ends. CREATE_ALWAYS
// replaces an existing file of that name.
void WindowHarness::WriteList(const std::wstring& name, const std::string& lines) {
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  CloseHandle(file);
}

WindowHarness::WindowHarness()
    : form(std::make_unique<TFormMain>(GetModuleHandleW(nullptr), SW_SHOWNORMAL)) {
  Pump();
}

// A missing control is reported as a failure but does not stop the test, which goes on with a null
// handle.
HWND WindowHarness::Control(int id) const {
  HWND control = GetDlgItem(Window(), id);
  EXPECT_NE(control, nullptr) << "control ID " << id;
  return control;
}

std::wstring WindowHarness::Text(int id) const {
  HWND control = Control(id);
  const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  // One more than the length, as WM_GETTEXT also writes the ending null; the resize below takes it
  // off again.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::wstring WindowHarness::Square(int row, int column) const {
  return Text(LabelLitId(row, column));
}

std::wstring WindowHarness::Captions() const {
  std::wstring captions;
  // Row by row from the top left, the same order in which SetLetters fills the board.
  for (int row = 0; row < wirdel::game::BoardSize; ++row) {
    for (int column = 0; column < wirdel::game::BoardSize; ++column) {
      captions += Square(row, column);
    }
  }
  return captions;
}

RECT WindowHarness::PlaceOf(int id) const {
  RECT place;
  GetWindowRect(Control(id), &place);
  // A RECT is laid out as two points, its top left and bottom right corners, so both are converted
  // from screen to window coordinates in one call.
  MapWindowPoints(HWND_DESKTOP, Window(), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void WindowHarness::ClickSquare(int row, int column) const {
  HWND square = Control(LabelLitId(row, column));
  RECT area;
  GetClientRect(square, &area);
  const LPARAM centre = MAKELPARAM(area.right / 2, area.bottom / 2);
  PostMessageW(square, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageW(square, WM_LBUTTONUP, 0, centre);
  Pump();
}

void WindowHarness::Press(int buttonId) const {
  // The click is handled before SendMessage returns; the pump then deals with whatever it posted.
  SendMessageW(Control(buttonId), BM_CLICK, 0, 0);
  Pump();
}

// Stands for one second of play, without waiting: the window's own timer message is sent by hand.
void WindowHarness::Tick() const {
  SendMessageW(Window(), WM_TIMER, TimerTimeId, 0);
  Pump();
}

HWND WindowHarness::Focus() const {
  const HWND focus = GetFocus();
  // Falls back to the main window when nothing has the focus, as a message posted to a null window
  // would reach no control.
  return focus ? focus : Window();
}

void WindowHarness::Type(const std::wstring& text) const {
  // Characters are posted without key-down messages, so this tests what a typed character does,
  // while Key tests the key itself.
  for (const wchar_t character : text) PostMessageW(Focus(), WM_CHAR, character, 1);
  Pump();
}

// Presses a key with or without Ctrl. The modifier is set in the thread's keyboard table, where
// 0x80 means held down, and must stay there until the pump has handled the posted messages.
// Afterwards its earlier value is put back.
void WindowHarness::Key(WPARAM virtualKey, bool control) const {
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE controlBefore = keys[VK_CONTROL];
  keys[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(keys);
  PostMessageW(Focus(), WM_KEYDOWN, virtualKey, 1);
  // The two top bits mark a key that was down and is now released; the low 1 is the repeat count.
  PostMessageW(Focus(), WM_KEYUP, virtualKey, 0xC0000001);
  Pump();
  keys[VK_CONTROL] = controlBefore;
  SetKeyboardState(keys);
}

// Needs one code page 1250 byte for each square, row by row: with five columns, square 7 is row 1,
// column 2. State and label are both set, so what the game reckons with and what the window shows
// agree.
void WindowHarness::SetLetters(const std::string& letters) const {
  for (int square = 0; square < wirdel::game::SquareCount; ++square) {
    auto& field =
        form->State.Board[square / wirdel::game::BoardSize][square % wirdel::game::BoardSize];
    field.Letter = letters.substr(static_cast<std::size_t>(square), 1);
    field.Label->SetCaption(field.Letter);
  }
}

void WindowHarness::SetDictionary(const std::vector<std::string>& words) const {
  form->State.Dictionary->Clear();
  for (const std::string& word : words) form->State.Dictionary->AddUpperCase(word);
  // Sorted once, after the last word has been added.
  form->State.Dictionary->Sort();
}

// The timer is killed on every call, not just the first, because a game begun in between may have
// set it again.
void WindowHarness::Pump() const {
  // Only the test's own ticks count: the window's timer would add seconds whenever a test runs
  // slowly.
  KillTimer(Window(), TimerTimeId);
  ProcessMessages(*form);
}

std::vector<std::vector<std::wstring>> WindowHarness::Rows() const {
  return ItemsOf(Control(StringGridSlowaId));
}

std::vector<std::vector<std::wstring>> WindowHarness::ItemsOf(HWND list) {
  // The number of columns is read from the list's header, so the same code serves any list view in
  // report form, such as the history's.
  const int columns = Header_GetItemCount(ListView_GetHeader(list));
  std::vector<std::vector<std::wstring>> rows;
  for (int item = 0; item < ListView_GetItemCount(list); ++item) {
    std::vector<std::wstring> cells;
    for (int column = 0; column < columns; ++column) {
      wchar_t text[256] = {};
      ListView_GetItemText(list, item, column, text, 256);
      cells.emplace_back(text);
    }
    rows.push_back(cells);
  }
  return rows;
}

std::wstring WindowHarness::ColumnTitle(int column) const {
  wchar_t text[256] = {};
  LVCOLUMNW title{};
  title.mask = LVCF_TEXT;
  title.pszText = text;
  title.cchTextMax = 256;
  ListView_GetColumn(Control(StringGridSlowaId), column, &title);
  return text;
}

// Sends what choosing the entry would send, without opening the menu. A missing entry is a fatal
// failure, but that leaves only this method, not the calling test.
void WindowHarness::Pick(const std::wstring& entry) const {
  const auto found = MenuEntry(form->Options().Handle(), entry);
  ASSERT_TRUE(found) << WideToUtf8(entry);
  PostMessageW(Window(), WM_COMMAND, MAKEWPARAM(found->first, 0), 0);
  Pump();
}

bool WindowHarness::Checked(const std::wstring& entry) const {
  const auto found = MenuEntry(form->Options().Handle(), entry);
  // False also when there is no such entry, so a false result alone does not prove that the entry
  // exists.
  return found && (GetMenuState(found->second, found->first, MF_BYCOMMAND) & MF_CHECKED);
}

std::wstring WindowHarness::Tip(int id) const {
  HWND tooltip = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), KeepTooltip, reinterpret_cast<LPARAM>(&tooltip));
  wchar_t text[512] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = Window();
  // The tooltip knows each control by its window handle together with the main window's, so both
  // must match for the text to be found.
  tool.uId = reinterpret_cast<UINT_PTR>(Control(id));
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
  return text;
}

// Reads the name and description that a screen reader would get, through the control's IAccessible
// interface.
WindowHarness::Spoken WindowHarness::SpokenOf(int id) const {
  IAccessible* accessible = nullptr;
  Spoken spoken;
  if (FAILED(AccessibleObjectFromWindow(Control(id), static_cast<DWORD>(OBJID_CLIENT),
                                        IID_IAccessible, reinterpret_cast<void**>(&accessible)))) {
    ADD_FAILURE() << "no accessible object for control ID " << id;
    return spoken;
  }
  // CHILDID_SELF asks about the control itself, not one of its parts.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  for (auto [ask, text] : {std::pair{&IAccessible::get_accName, &spoken.name},
                           std::pair{&IAccessible::get_accDescription, &spoken.description}}) {
    BSTR answer = nullptr;
    // Any result but S_OK, such as S_FALSE for a property the control does not have, leaves the
    // text empty.
    if ((accessible->*ask)(self, &answer) == S_OK && answer) *text = answer;
    // The string belongs to the caller; SysFreeString accepts null, so no check is needed.
    SysFreeString(answer);
  }
  accessible->Release();
  return spoken;
}

// Returns an empty text both when the clipboard holds none and when it cannot be opened. The data
// handle stays the clipboard's, so it is unlocked but not freed.
std::wstring WindowHarness::Clipboard() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void WindowHarness::SetClipboard(const std::wstring& text) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  // Counts the ending null, so even an empty text takes two bytes and is stored as a text of no
  // characters.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  // From here the memory belongs to the system, which is why it is not freed; it has to be movable
  // for that.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}
