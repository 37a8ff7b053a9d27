/*
 * Builds the game's window from a table of control places and translates between Windows messages
 * and the game model. Messages pass through WindowProcedure to Receive, which hands clicks, timer
 * ticks, drops and painting to the model, the menus or the drawing methods; the model answers
 * through this object's view methods, such as ShowStatus and SetClockRunning, which change the
 * controls. Keys go through TakeKey instead, which turns them into the same actions. The
 * constructor lets messages in only after the controls and helpers exist, and a null window_ marks
 * a window already destroyed.
 */
#include "TFormMain.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <ctime>

#include "ControlIds.h"
#include "DictionaryLocation.h"
#include "ErrorBox.h"
#include "HistoryLocation.h"
#include "KeyCommands.h"
#include "MonitorDpi.h"
#include "ProperNames.h"
#include "RegistrySettings.h"
#include "WideText.h"
#include "WindowLayout.h"

namespace wirdel::win32 {

namespace {

constexpr wchar_t WindowClassName[] = L"WirdelPLWindow";
constexpr wchar_t WindowCaption[] = L"Wirdel PL";
// A dialog's border: fixed size, no maximizing.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD WindowExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES;
constexpr int GameIconId = 1;
// Runs the next call RunLater queued.
constexpr UINT RunLaterMessage = WM_APP + 1;

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Default handling while the window and its controls are being made; the constructor puts
  // WindowProcedure in place once everything it uses exists.
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(GameIconId));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = WindowClassName;
  RegisterClassExW(&windowClass);
}

// The squares' colour before the first game: a non-white system colour, so a click on one is
// told apart from a free (white) square.
game::TColor InitialSquareColor() {
  const COLORREF color = GetSysColor(COLOR_3DLIGHT);
  return color == game::White ? 0xC0C0C0 : color;
}

// At some dpis the scaled text of a label outgrows its scaled place by a few pixels (hinting
// does not scale linearly); it may grow to the right up to `room` rather than be cut off.
void WidenToText(HWND label, int room) {
  RECT place;
  GetWindowRect(label, &place);
  MapWindowPoints(HWND_DESKTOP, GetParent(label), reinterpret_cast<POINT*>(&place), 2);
  wchar_t text[128] = {};
  const int length = GetWindowTextW(label, text, 128);
  HDC dc = GetDC(label);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text, length, &extent);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  // The text can widen the label but not beyond the room: with a place of 100 and room for 102, a
  // text of 90 gives 100 and one of 104 gives 102.
  const int width = std::min<int>(std::max<int>(place.right - place.left, extent.cx), room);
  SetWindowPos(label, nullptr, 0, 0, width, place.bottom - place.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The work area leaves out the taskbar. On one from 0 to 1920, a window 600 wide starts at (1920 -
// 600) / 2 = 660.
POINT CentreOnWorkArea(HWND window, SIZE size) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITORINFOF_PRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  return {area.left + (area.right - area.left - size.cx) / 2,
          area.top + (area.bottom - area.top - size.cy) / 2};
}

}  // namespace

TFormMain::TFormMain(HINSTANCE instance, int showCommand) {
  RegisterWindowClass(instance);
  window_ = CreateWindowExW(WindowExStyle, WindowClassName, WindowCaption, WindowStyle,
                            CW_USEDEFAULT, CW_USEDEFAULT, ClientWidth, ClientHeight, nullptr,
                            nullptr, instance, nullptr);
  // The dpi can be asked for only once the window exists, and CreateControls already hands it to
  // the grid, so it is read between the two.
  dpi_ = WindowDpi(window_);
  CreateControls();
  LayOut(dpi_);
  const SIZE size = WindowSizeFor(Scaled(ClientWidth, dpi_), Scaled(ClientHeight, dpi_),
                                  WindowStyle, WindowExStyle, dpi_);
  const POINT place = CentreOnWorkArea(window_, size);
  SetWindowPos(window_, nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER);
  Model = std::make_unique<play::GameModel>(State, *this,
                                            static_cast<std::uint32_t>(std::time(nullptr)));
  tableMenu_ = std::make_unique<WordTableMenu>(window_, *grid_, State.TotalScore);
  // The option for proper names is read at the time of a load, so a change counts from the next
  // list. The false says that a chosen list is not the folder's own.
  choice_ = std::make_unique<DictionaryChoice>(
      window_,
      [this](const std::string& path) {
        Model->AskToLoadDictionary(path,
                                   dict::ProperNamesFor(false, settings::LeavesOutProperNames()));
      },
      [this] { return longWorkCommandsEnabled_; });
  options_ = std::make_unique<GameMenu>(
      window_, GetDlgItem(window_, PanelTimeId), GetDlgItem(window_, EditMaxWordLengthId),
      GameMenu::Commands{[this] { GameMenuOptionsChosen(); }, [this] { GameMenuFinishGame(); }});
  // Applies the remembered options before a first game; it uses both Model and options_, so it
  // cannot run earlier.
  GameMenuOptionsChosen();
  std::vector<HWND> squares;
  for (auto& row : squares_) {
    for (auto& square : row) squares.push_back(square->Handle());
  }
  // Needs the model, the menu and the squares' handles, so it comes after them. RunLater lets it
  // open the history once the current message is done.
  numbered_ = std::make_unique<NumberedGames>(
      window_, *Model, State, *options_, std::move(squares), GetDlgItem(window_, PanelTimeId),
      HistoryFilePath(), [this](std::function<void()> call) { RunLater(std::move(call)); });
  SetWindowSubclass(grid_->Handle(), TableProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
  // Only a window that is whole hears its messages: the controls notify it while they are made.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The object's pointer is stored first, because WindowProcedure falls back to default handling
  // without it.
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure));
  ShowWindow(window_, showCommand);
}

TFormMain::~TFormMain() {
  if (clockRunning_ && window_) KillTimer(window_, TimerTimeId);
  if (window_) {
    // With the pointer cleared, the messages DestroyWindow sends get default handling, so
    // WM_DESTROY does not reach Receive and post a quit. After a close by the player window_ is
    // already null and this is skipped.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

void TFormMain::CreateControls() {
  const HINSTANCE instance =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
  const game::TColor initialSquare = InitialSquareColor();
  for (const ControlPlace& place : WindowControls()) {
    HWND control = CreateWindowExW(
        place.exStyle, place.windowClass, place.text, place.style, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.id)), instance, nullptr);
    // The ids give a row ten numbers: an offset of 23 is row 2, column 3. The table must keep the
    // last digit of a square's offset below BoardSize, as only the range as a whole is tested
    // here.
    const int square = place.id - LabelLitFirstId;
    if (square >= 0 && square < 10 * game::BoardSize) {
      squares_[square / 10][square % 10] =
          std::make_unique<SquareLabel>(control, initialSquare, square / 10, square % 10);
    }
  }
  grid_ = std::make_unique<ListViewGrid>(GetDlgItem(window_, StringGridSlowaId),
                                         std::vector<int>{27, 105, 45}, dpi_);
}

void TFormMain::LayOut(int dpi) {
  dpi_ = dpi;
  // Replacing the set drops the previous fonts, so the loop gives the controls the new ones
  // straight away. Neither the moves nor the fonts ask for a repaint; the invalidation at the end
  // does.
  fonts_ = std::make_unique<WindowFonts>(dpi);
  for (const ControlPlace& place : WindowControls()) {
    HWND control = GetDlgItem(window_, place.id);
    MoveWindow(control, Scaled(place.left, dpi), Scaled(place.top, dpi), Scaled(place.width, dpi),
               Scaled(place.height, dpi), FALSE);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Font(place.font)), FALSE);
  }
  // Up to a small gap before the length box.
  WidenToText(GetDlgItem(window_, LabelMaxLnId), Scaled(312 - 208 - 2, dpi));
  grid_->Rescale(dpi);
  InvalidateRect(window_, nullptr, TRUE);
}

SquareLabel* TFormMain::SquareOf(HWND control) const {
  const int square = GetDlgCtrlID(control) - LabelLitFirstId;
  const int row = square / 10, column = square % 10;
  // The last digit is tested too, since ids between a row's last column and the next ten belong to
  // no square.
  if (square < 0 || row >= game::BoardSize || column >= game::BoardSize) return nullptr;
  return squares_[row][column].get();
}

void TFormMain::DrawStatus(const DRAWITEMSTRUCT& item) {
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
  InflateRect(&area, -Scaled(3, dpi_), 0);
  wchar_t text[512] = {};
  const int length = GetWindowTextW(item.hwndItem, text, 512);
  const HGDIOBJ oldFont = SelectObject(item.hDC, fonts_->Font(ControlFont::Dialog));
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(item.hDC, TRANSPARENT);
  // Messages often outgrow the line: their beginning says the most.
  DrawTextW(item.hDC, text, length, &area,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(item.hDC, oldFont);
}

void TFormMain::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.CtlID == PanelStatusId) return DrawStatus(item);
  const SquareLabel* square = SquareOf(item.hwndItem);
  if (square == nullptr) return;
  square->Draw(item, fonts_->Font(ControlFont::Large));
  RECT place;
  GetWindowRect(item.hwndItem, &place);
  MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&place), 2);
  // The path is laid out in window coordinates, so the square's corner is passed along for its own
  // piece to be drawn in the control's context. Squares and PaintGaps each paint their part of the
  // same path.
  overlay_.Draw(
      item.hDC, {place.left, place.top}, [this](int s) { return SquareCentre(s); }, dpi_);
}

// Paints the pieces of the path that fall between the squares, where the window itself shows.
// BeginPaint also validates the area; without it Windows would keep sending WM_PAINT.
void TFormMain::PaintGaps() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  overlay_.Draw(
      dc, {0, 0}, [this](int s) { return SquareCentre(s); }, dpi_);
  EndPaint(window_, &paint);
}

POINT TFormMain::SquareCentre(int square) const {
  // Squares are numbered here without gaps, BoardSize to a row, unlike the control ids' ten. Row
  // 1, column 2 gives 8 + 80 + 16 = 104 across and 40 + 40 + 16 = 96 down, before scaling.
  const int row = square / game::BoardSize, column = square % game::BoardSize;
  return {Scaled(8 + 40 * column + 16, dpi_), Scaled(40 + 40 * row + 16, dpi_)};
}

void TFormMain::RepaintBoard() {
  const RECT board{0, Scaled(32, dpi_), Scaled(208, dpi_), Scaled(240, dpi_)};
  InvalidateRect(window_, &board, TRUE);
  // The squares are windows of their own and need invalidating besides the window's area. No erase
  // is asked for, because Draw fills the whole square first.
  for (auto& row : squares_) {
    for (auto& square : row) InvalidateRect(square->Handle(), nullptr, FALSE);
  }
}

LRESULT CALLBACK TFormMain::TableProcedure(HWND table, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR form) {
  auto& self = *reinterpret_cast<TFormMain*>(form);
  if (message == WM_MOUSEMOVE) {
    LVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int item = ListView_HitTest(table, &hit);
    // The overlay counts rows from 1 and the list from 0: item 0 is row 1, and -1 means no row.
    self.overlay_.SetPointedRow(item < 0 ? -1 : item + 1);
    // A request for WM_MOUSELEAVE is used up when it fires, so it is renewed on moves; without it
    // the pointed row would stay marked.
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, table, 0};
    TrackMouseEvent(&leave);
  } else if (message == WM_MOUSELEAVE) {
    self.overlay_.SetPointedRow(-1);
  }
  return DefSubclassProc(table, message, wParam, lParam);
}

bool TFormMain::TakeKey(const MSG& message) {
  if (!window_ || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  const HWND focus = GetFocus();
  const KeyState state{GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0,
                       GetKeyState(VK_SHIFT) < 0};
  const KeyFocus where{focus == GetDlgItem(window_, EditMaxWordLengthId), focus == grid_->Handle(),
                       Model && Model->WordInProgress()};
  const KeyCommand command = KeyCommandOf(message.message, message.wParam, state, where);
  if (command.action == KeyAction::None) return false;
  // Keys are run outside WindowProcedure, so they need a guard of their own. A recognised key
  // counts as taken even if its command then does nothing, as with a disabled button.
  RunGuarded(window_, [&] { RunKeyCommand(command); });
  return true;
}

void TFormMain::RunKeyCommand(const KeyCommand& command) {
  switch (command.action) {
    case KeyAction::Letter:
      if (command.letter != '\0') Model->TypeLetter(command.letter);
      return;
    case KeyAction::TakeBack:
      Model->TakeBackLetter();
      return;
    case KeyAction::Drop:
      Model->DropWord();
      return;
    case KeyAction::Submit:
      Model->SubmitKey();
      return;
    case KeyAction::NewGame:
      return PressButton(ButtonLosujId);
    case KeyAction::Pause:
      return PressButton(ButtonPauseId);
    case KeyAction::Komputer:
      return PressButton(ButtonKomputerId);
    case KeyAction::Slownik:
      return PressButton(ButtonSlownikId);
    case KeyAction::ChooseList:
      return choice_->ChooseFromDialog();
    case KeyAction::GameMenu:
      // The same position Windows gives when a context menu is asked for by keyboard, so this call
      // and the one in Receive look alike to Show.
      return options_->Show({-1, -1});
    case KeyAction::FinishGame:
      return GameMenuFinishGame();
    case KeyAction::DailyGame:
      return numbered_->DealDaily();
    case KeyAction::NumberedGame:
      return numbered_->AskForNumber();
    case KeyAction::History:
      return numbered_->AskForHistory();
    case KeyAction::CopyWord:
      return tableMenu_->CopySelectedWord();
    case KeyAction::None:
      return;
  }
}

void TFormMain::PressButton(int id) {
  // A shortcut obeys the button's state, so a key cannot start a search while
  // SetLongWorkCommandsEnabled has the buttons off.
  if (IsWindowEnabled(GetDlgItem(window_, id))) Command(id, BN_CLICKED);
}

void TFormMain::Command(int id, int code) {
  if (!Model || options_->Take(id)) return;
  const int square = id - LabelLitFirstId;
  if (square >= 0 && square / 10 < game::BoardSize && square % 10 < game::BoardSize) {
    // A quick second click on a square arrives as a double click.
    if (code == STN_CLICKED || code == STN_DBLCLK) LabelLitClick(square / 10, square % 10);
    return;
  }
  if (id == EditMaxWordLengthId) {
    if (code == EN_CHANGE) EditMaxWordLengthChange();
    return;
  }
  if (code != BN_CLICKED) return;
  switch (id) {
    case ButtonSlownikId:
      return ButtonSlownikClick();
    case ButtonLosujId:
      return ButtonLosujClick();
    case ButtonPauseId:
      return ButtonPauseClick();
    case ButtonKomputerId:
      return ButtonKomputerClick();
    default:
      return;
  }
}

void TFormMain::ButtonLosujClick() {
  Model->NewGame();
}

void TFormMain::TimerTimeTimer() {
  Model->Tick();
}

void TFormMain::ButtonPauseClick() {
  Model->Pause();
}

void TFormMain::EditMaxWordLengthChange() {
  wchar_t text[64] = {};
  GetWindowTextW(GetDlgItem(window_, EditMaxWordLengthId), text, 64);
  Model->SetMaxWordLength(WideToCp1250(text));
  options_->ShowLengthNote(State.MaxWordLength);
}

void TFormMain::GameMenuOptionsChosen() {
  // Starts from the current settings, so an option with nothing valid stored keeps its value.
  play::PlaySettings options = Model->Settings();
  settings::ReadGameOptions(options);
  Model->SetSettings(options);
  options_->ShowLengthNote(State.MaxWordLength);
}

void TFormMain::GameMenuFinishGame() {
  Model->FinishGame();
}

void TFormMain::LabelLitClick(int row, int column) {
  Model->Click(row, column);
}

void TFormMain::ButtonSlownikClick() {
  const DictionaryFile file = FindDictionaryFile();
  Model->LoadDictionary(file.path,
                        dict::ProperNamesFor(file.foldersOwn, settings::LeavesOutProperNames()));
}

void TFormMain::ButtonKomputerClick() {
  Model->SearchWords();
}

void TFormMain::FormClose() {
  // A false answer keeps the window open while long work is under way; Close later posts WM_CLOSE,
  // which leads back here.
  if (Model->Close()) DestroyWindow(window_);
}

void TFormMain::SetControlText(int id, const std::string& cp1250) {
  HWND control = GetDlgItem(window_, id);
  SetWindowTextW(control, Cp1250ToWide(cp1250).c_str());
  // The owner-drawn status line is repainted only when asked.
  InvalidateRect(control, nullptr, FALSE);
}

void TFormMain::SetRowPath(int row, const game::SquarePath& path) {
  overlay_.SetRowPath(row, path);
}

void TFormMain::ClearRowPaths() {
  overlay_.Clear();
}

void TFormMain::SetPathsHidden(bool hidden) {
  overlay_.SetHidden(hidden);
}

void TFormMain::ShowWord(const std::string& word) {
  SetControlText(EditSlowoId, word);
}

void TFormMain::ShowStatus(const std::string& text) {
  SetControlText(PanelStatusId, text);
}

void TFormMain::ShowPassingStatus(const std::string& text) {
  SetControlText(PanelStatusId, text);
}

void TFormMain::AnnounceStatus() {
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, GetDlgItem(window_, PanelStatusId), OBJID_CLIENT,
                 CHILDID_SELF);
}

void TFormMain::RepaintStatus() {
  // Paints at once instead of when the message loop next runs, so a text shown before long work is
  // seen during it.
  UpdateWindow(GetDlgItem(window_, PanelStatusId));
}

void TFormMain::ShowClock(const std::string& text) {
  SetControlText(PanelTimeId, text);
}

void TFormMain::SetClockRunning(bool running) {
  // Setting a running timer again would restart its second and put off the next tick.
  if (running == clockRunning_) return;
  clockRunning_ = running;
  if (running) {
    SetTimer(window_, TimerTimeId, 1000, nullptr);
  } else {
    KillTimer(window_, TimerTimeId);
  }
}

void TFormMain::SetLongWorkCommandsEnabled(bool enabled) {
  // The flag is kept for the dictionary choice, which asks for it; the buttons' own state holds
  // back clicks and, through PressButton, keys.
  longWorkCommandsEnabled_ = enabled;
  EnableWindow(GetDlgItem(window_, ButtonSlownikId), enabled);
  EnableWindow(GetDlgItem(window_, ButtonKomputerId), enabled);
}

void TFormMain::ShowError(const std::string& text, const std::string& caption) {
  ShowMessageBox(window_, text, caption);
}

void TFormMain::Beep() {
  MessageBeep(MB_OK);
}

void TFormMain::PumpEvents() {
  // Messages handled here can reach the model again before the work that asked for them has
  // returned.
  ProcessMessages(*this);
}

void TFormMain::RunLater(std::function<void()> call) {
  laterCalls_.push_back(std::move(call));
  // One message is posted for each queued call and runs one call, so the calls keep their order.
  PostMessageW(window_, RunLaterMessage, 0, 0);
}

void TFormMain::RunCallsLater() {
  if (laterCalls_.empty()) return;
  // Taken off the queue before it runs: the call may open a modal dialog, whose message loop can
  // come back here for the next one and must not find this one again.
  const std::function<void()> call = std::move(laterCalls_.front());
  laterCalls_.pop_front();
  call();
}

void TFormMain::SaveFocus() {
  // To be called before the buttons are disabled, while the focus is still where the player left
  // it.
  focusBeforeWork_ = GetFocus();
  // Disabling the focused button would leave the focus nowhere: the window holds it meanwhile,
  // so keys still reach the board.
  if (focusBeforeWork_ == GetDlgItem(window_, ButtonSlownikId) ||
      focusBeforeWork_ == GetDlgItem(window_, ButtonKomputerId)) {
    SetFocus(window_);
  }
}

void TFormMain::RestoreFocus() {
  // Unless the player has moved the focus during the work.
  const HWND focus = GetFocus();
  // The old control may have gone meanwhile, hence IsWindow. It has to be enabled again by now,
  // since a disabled window cannot take the focus.
  if (focusBeforeWork_ && IsWindow(focusBeforeWork_) && (focus == window_ || focus == nullptr)) {
    SetFocus(focusBeforeWork_);
  }
  focusBeforeWork_ = nullptr;
}

void TFormMain::FocusTable() {
  SetFocus(grid_->Handle());
}

void TFormMain::Close() {
  // The long work that held the close back is still returning: close after it.
  PostMessageW(window_, WM_CLOSE, 0, 0);
}

LRESULT TFormMain::Notify(const NMHDR& header) {
  if (header.hwndFrom != grid_->Handle()) return 0;
  if (header.code == NM_DBLCLK) {
    tableMenu_->LookUpRow(reinterpret_cast<const NMITEMACTIVATE&>(header).iItem);
  } else if (header.code == LVN_ITEMCHANGED) {
    // Moving the selection reports both the row left and the row entered, so the list is asked for
    // its selection instead of relying on one report.
    const int selected = ListView_GetNextItem(grid_->Handle(), -1, LVNI_SELECTED);
    overlay_.SetSelectedRow(selected < 0 ? -1 : selected + 1);
  }
  return 0;
}

LRESULT CALLBACK TFormMain::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto* form = reinterpret_cast<TFormMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  // No exception may cross into the system's code that called us.
  RunGuarded(window, [&] { result = form->Receive(message, wParam, lParam); });
  return result;
}

LRESULT TFormMain::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_PAINT:
      PaintGaps();
      return 0;
    case WM_DPICHANGED: {
      LayOut(HIWORD(wParam));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_NOTIFY:
      return Notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CONTEXTMENU: {
      // The signed macros matter: a monitor left of the main one has negative coordinates, and the
      // keyboard sends -1, -1.
      const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const auto control = reinterpret_cast<HWND>(wParam);
      if (control == grid_->Handle()) tableMenu_->ShowMenu(screen);
      if (control == GetDlgItem(window_, ButtonSlownikId)) choice_->ShowMenu(control, screen);
      if (control == GetDlgItem(window_, PanelTimeId) || SquareOf(control)) {
        options_->Show(screen);
      }
      return 0;
    }
    case WM_DROPFILES:
      choice_->TakeDrop(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == TimerTimeId && Model) TimerTimeTimer();
      return 0;
    case RunLaterMessage:
      RunCallsLater();
      return 0;
    case WM_CLOSE:
      FormClose();
      return 0;
    case WM_DESTROY:
      // Tells the destructor and TakeKey that the window is gone, so that neither uses its handle
      // again.
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace wirdel::win32
