/*
 * Runs the modal history dialog from a template built in memory. Run passes the window object as
 * the creation parameter, and Receive stores it on WM_INITDIALOG, fills the controls and then
 * routes commands and list notifications to it. The selection in the games list drives the rest:
 * the word list, the replay and copy buttons and the chart's mark are refreshed from it. The
 * records are held oldest first but listed newest first, so FillGames and SelectedIndex convert
 * between row and index.
 */
#include "HistoryDialog.h"

#include <commctrl.h>

#include <iterator>

#include "Clipboard.h"
#include "DialogTemplate.h"
#include "ErrorBox.h"
#include "HistoryChart.h"
#include "HistoryChartValues.h"
#include "HistoryFigures.h"
#include "HistoryTexts.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

struct Column {
  const wchar_t* title;
  int width;  // in dialog units
};
constexpr Column GameColumns[] = {
    {L"Data", 70}, {L"Plansza", 76}, {L"Punkty", 36}, {L"S\u0142owa", 40}, {L"Udzia\u0142", 36}};

class HistoryWindow {
 public:
  HistoryWindow(const std::vector<play::GameRecord>& games, std::wstring failure)
      : games_(games), failure_(std::move(failure)) {}

  std::optional<game::BoardNumber> Run(HWND owner);

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR Receive(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  bool Command(int id, int code);
  void Fill();
  void FillGames();
  void ShowChart();
  void ShowSelected();
  // The selected game's place in `games_`; -1 with none.
  int SelectedIndex() const;
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }

  // Held by reference, so the caller's vector has to stay alive and unchanged while the dialog
  // runs; rows are turned into indices by its size.
  const std::vector<play::GameRecord>& games_;
  std::wstring failure_;
  HWND dialog_ = nullptr;
  HistoryChart chart_;
  // Set only by the replay button, so closing the dialog in another way returns no board.
  std::optional<game::BoardNumber> replay_;
};

void AddLine(HWND list, const std::string& cp1250) {
  // The temporary wide string lives until the end of this statement, and SendMessageW returns only
  // after the list box has handled the text.
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Cp1250ToWide(cp1250).c_str()));
}

// Column 0 inserts the row and the other columns fill in its subitems, so a row has to be written
// starting with column 0.
void SetCell(HWND list, int row, int column, const std::string& cp1250) {
  std::wstring text = Cp1250ToWide(cp1250);
  if (column == 0) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = text.data();
    ListView_InsertItem(list, &item);
  } else {
    ListView_SetItemText(list, row, column, text.data());
  }
}

// In dialog units: the games and the selected game's words side by side, the best results, the
// chart with its measure, the buttons.
DialogTemplate Layout(const std::wstring& failure) {
  // Everything moves down to make room for the failure when there is one.
  const int top = failure.empty() ? 7 : 29;
  // The failure's text fills 7 to 25, and a gap of 4 puts the next control at 29. The dialog's
  // height grows by the same 22 units, since it is counted from top.
  DialogTemplate layout(HistoryCaption, 400, top + 310);
  if (!failure.empty()) {
    layout.Add(DialogTemplate::Static, HistoryFailureId, failure.c_str(), SS_LEFT, 7, 7, 386, 18);
  }
  // The & shortcut of a static text moves the focus to the next tab stop in the dialog's order, so
  // each label is added right before its control.
  layout.Add(DialogTemplate::Static, HistoryGamesLabelId, L"&Rozegrane gry, od najnowszej:",
             SS_LEFT, 7, top, 270, 9);
  layout.Add(
      WC_LISTVIEWW, HistoryGamesId, L"",
      WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 7,
      top + 10, 270, 100);
  layout.Add(DialogTemplate::Static, HistoryWordsLabelId, L"S&\u0142owa wybranej gry:", SS_LEFT,
             284, top, 109, 9);
  layout.Add(DialogTemplate::ListBox, HistoryWordsId, L"",
             WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 284, top + 10,
             109, 100);
  layout.Add(DialogTemplate::Static, HistoryBestLabelId, L"&Najlepsze wyniki:", SS_LEFT, 7,
             top + 115, 386, 9);
  layout.Add(DialogTemplate::ListBox, HistoryBestId, L"",
             WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 7, top + 125,
             386, 56);
  layout.Add(DialogTemplate::Static, HistoryMeasureLabelId, L"&Wykres:", SS_LEFT, 7, top + 188, 30,
             9);
  // For a drop-down combo box the height of 60 covers the opened list as well as the closed field.
  layout.Add(DialogTemplate::ComboBox, HistoryMeasureId, L"",
             WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 40, top + 186, 130, 60);
  layout.Add(HistoryChartClass, HistoryChartId, L"", WS_BORDER, 7, top + 202, 386, 84);
  layout.Add(DialogTemplate::Button, HistoryReplayId, L"&Zagraj ponownie",
             BS_PUSHBUTTON | WS_TABSTOP, 7, top + 291, 70, 14);
  layout.Add(DialogTemplate::Button, HistoryCopyId, L"&Kopiuj wynik", BS_PUSHBUTTON | WS_TABSTOP,
             81, top + 291, 60, 14);
  layout.Add(DialogTemplate::Button, HistoryCloseId, L"Zamknij", BS_DEFPUSHBUTTON | WS_TABSTOP, 343,
             top + 291, 50, 14);
  return layout;
}

std::optional<game::BoardNumber> HistoryWindow::Run(HWND owner) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  // The template names the chart's class, and a dialog cannot be created while the class of one of
  // its controls is unregistered.
  HistoryChart::RegisterControlClass(instance);
  const DialogTemplate layout = Layout(failure_);
  // This returns only after the dialog has ended, so replay_ is final when it is read, and the
  // object and the template outlive the dialog.
  DialogBoxIndirectParamW(instance, layout.Get(), owner, Procedure, reinterpret_cast<LPARAM>(this));
  return replay_;
}

INT_PTR CALLBACK HistoryWindow::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // If Receive throws, the assignment is skipped and FALSE goes back, which leaves the message to
  // the default handling.
  INT_PTR result = FALSE;
  // No exception may cross into the system's code that called us.
  RunGuarded(dialog, [&] { result = Receive(dialog, message, wParam, lParam); });
  return result;
}

INT_PTR HistoryWindow::Receive(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* window = reinterpret_cast<HistoryWindow*>(lParam);
    // The pointer and dialog_ are both set before Fill: Item needs dialog_, and selecting the
    // first row sends a notification back through this function while the list is still being set
    // up.
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    window->dialog_ = dialog;
    window->Fill();
    SetFocus(window->Item(HistoryGamesId));
    return FALSE;  // the focus is set
  }
  auto* window = reinterpret_cast<HistoryWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
  // A dialog can receive messages such as WM_SETFONT before WM_INITDIALOG, when no pointer is
  // stored yet.
  if (window == nullptr) return FALSE;
  if (message == WM_COMMAND) return window->Command(LOWORD(wParam), HIWORD(wParam));
  if (message == WM_NOTIFY) {
    // Every notification begins with an NMHDR, so hdr can be read whoever sent it. uChanged exists
    // only in the list view's structure and is reached only after the ID and the code have
    // matched. Moving the selection reports both the row that loses it and the row that gains it,
    // so ShowSelected may run more than once.
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(lParam);
    if (change.hdr.idFrom == HistoryGamesId && change.hdr.code == LVN_ITEMCHANGED &&
        (change.uChanged & LVIF_STATE)) {
      window->ShowSelected();
    }
    return FALSE;
  }
  // The failure in red, as a warning stands out.
  if (message == WM_CTLCOLORSTATIC &&
      reinterpret_cast<HWND>(lParam) == window->Item(HistoryFailureId)) {
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, RGB(0xA0, 0, 0));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // For this message a dialog procedure returns the brush directly. It is a system brush and
    // must not be deleted.
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
  }
  return FALSE;
}

bool HistoryWindow::Command(int id, int code) {
  const int selected = SelectedIndex();
  switch (id) {
    // This ID is IDCANCEL, so Escape and the title bar's close button arrive here too.
    case HistoryCloseId:
      EndDialog(dialog_, IDCANCEL);
      return true;
    case HistoryMeasureId:
      // The combo box also reports events such as opening and gaining focus; only a new choice
      // changes the chart.
      if (code == CBN_SELCHANGE) ShowChart();
      return true;
    case HistoryCopyId:
      // Without a selection the index is -1, which must not reach games_.
      if (selected >= 0) {
        CopyToClipboard(dialog_, Cp1250ToWide(play::ResultLine(games_[selected])));
      }
      return true;
    case HistoryReplayId:
      if (selected >= 0) {
        replay_ = games_[selected].number;
        EndDialog(dialog_, IDOK);
      }
      return true;
    default:
      return false;
  }
}

void HistoryWindow::Fill() {
  // The chart needs its control before ShowChart or a selection change can use it.
  chart_.Attach(Item(HistoryChartId));
  for (const std::string& line : play::BestLines(games_)) AddLine(Item(HistoryBestId), line);
  HWND measure = Item(HistoryMeasureId);
  // The order matters: ShowChart reads index 1 as the share and any other answer as points.
  for (const wchar_t* name : {L"Punkty", L"Udzia\u0142 w mo\u017Cliwych punktach"}) {
    SendMessageW(measure, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  // Setting the choice from code sends no CBN_SELCHANGE, so Fill calls ShowChart itself.
  SendMessageW(measure, CB_SETCURSEL, 0, 0);
  FillGames();
  ShowChart();
  // With games in the list, selecting the first row has already led here through a notification.
  // With none there is no such notification, and this call is what disables the two buttons.
  ShowSelected();
}

void HistoryWindow::FillGames() {
  HWND list = Item(HistoryGamesId);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
  for (int column = 0; column < static_cast<int>(std::size(GameColumns)); ++column) {
    RECT width{0, 0, GameColumns[column].width, 1};
    // Turns the width from dialog units into pixels according to the dialog's font; the result is
    // read back from the right edge.
    MapDialogRect(dialog_, &width);
    LVCOLUMNW title{};
    title.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    title.fmt = column < 2 ? LVCFMT_LEFT : LVCFMT_RIGHT;
    title.cx = width.right;
    title.pszText = const_cast<wchar_t*>(GameColumns[column].title);
    ListView_InsertColumn(list, column, &title);
  }
  // Newest first.
  for (int row = 0; row < static_cast<int>(games_.size()); ++row) {
    const play::GameRecord& game = games_[games_.size() - 1 - static_cast<std::size_t>(row)];
    const std::string cells[] = {play::PlayedText(game.played), play::BoardText(game),
                                 std::to_string(game.total),
                                 std::to_string(play::ScoredWords(game)), play::ShareCell(game)};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
      SetCell(list, row, column, cells[column]);
    }
  }
  if (!games_.empty()) {
    ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
}

void HistoryWindow::ShowChart() {
  const auto measure = SendMessageW(Item(HistoryMeasureId), CB_GETCURSEL, 0, 0) == 1
                           ? play::ChartMeasure::Share
                           : play::ChartMeasure::Points;
  std::wstring oldest, newest;
  // front() and back() are undefined on an empty vector, so without games both dates stay empty.
  if (!games_.empty()) {
    oldest = Cp1250ToWide(play::PlayedText(games_.front().played));
    newest = Cp1250ToWide(play::PlayedText(games_.back().played));
  }
  chart_.Show(play::ChartValuesOf(games_, measure), play::ChartUnit(measure), oldest, newest);
  // The mark is an index into games_, so it relies on the chart's values having one entry per game
  // in the same order.
  chart_.Mark(SelectedIndex());
}

void HistoryWindow::ShowSelected() {
  const int selected = SelectedIndex();
  EnableWindow(Item(HistoryReplayId), selected >= 0);
  EnableWindow(Item(HistoryCopyId), selected >= 0);
  chart_.Mark(selected);
  HWND words = Item(HistoryWordsId);
  // Cleared before the early return, so the previous game's words do not remain when nothing is
  // selected.
  SendMessageW(words, LB_RESETCONTENT, 0, 0);
  if (selected < 0) return;
  for (const play::RecordedWord& word : games_[selected].words) {
    AddLine(words, play::WordLine(word));
  }
}

// Reverses the order used by FillGames: with 5 games, row 0 is index 4 and row 4 is index 0. The
// search starts at -1 to include the first row, and it returns -1 when no row is selected.
int HistoryWindow::SelectedIndex() const {
  const int row = ListView_GetNextItem(Item(HistoryGamesId), -1, LVNI_SELECTED);
  return row < 0 ? -1 : static_cast<int>(games_.size()) - 1 - row;
}

}  // namespace

std::optional<game::BoardNumber> ShowHistory(HWND owner, const std::vector<play::GameRecord>& games,
                                             const std::wstring& failure) {
  HistoryWindow window(games, failure);
  return window.Run(owner);
}

}  // namespace wirdel::win32
