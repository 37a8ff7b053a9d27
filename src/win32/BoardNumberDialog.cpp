/*
 * Runs a modal dialog from a template built in memory and returns what the player typed as a board
 * number. The result travels by address: AskForBoardNumber passes a pointer to its local optional
 * as the creation parameter, the procedure keeps it in DWLP_USER, and OK writes through it once
 * the text parses. Every other way out leaves the optional empty.
 */
#include "BoardNumberDialog.h"

#include "DialogTemplate.h"
#include "WideText.h"

namespace wirdel::win32 {

namespace {

constexpr wchar_t Refusal[] =
    L"To nie jest numer planszy: same cyfry, bez znaku i odst\u0119p\u00F3w, od 0 do 4294967295.";

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    // TRUE lets the system give the focus to the first tab stop, which is the edit box.
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  if (LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  if (LOWORD(wParam) != IDOK) return FALSE;
  wchar_t text[64] = {};
  GetDlgItemTextW(dialog, BoardNumberEditId, text, 64);
  const std::optional<game::BoardNumber> number = game::ParseBoardNumber(WideToCp1250(text));
  if (!number) {
    SetDlgItemTextW(dialog, BoardNumberRefusalId, Refusal);
    HWND edit = GetDlgItem(dialog, BoardNumberEditId);
    SetFocus(edit);
    // The range 0 to -1 selects the whole text, so the next key typed replaces the refused entry.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    return TRUE;
  }
  *reinterpret_cast<std::optional<game::BoardNumber>*>(GetWindowLongPtrW(dialog, DWLP_USER)) =
      number;
  EndDialog(dialog, IDOK);
  return TRUE;
}

}  // namespace

std::optional<game::BoardNumber> AskForBoardNumber(HWND owner) {
  DialogTemplate layout(BoardNumberCaption, 200, 74);
  layout.Add(DialogTemplate::Static, -1, L"&Numer planszy (od 0 do 4294967295):", SS_LEFT, 7, 7,
             186, 9);
  layout.Add(DialogTemplate::Edit, BoardNumberEditId, L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
             7, 18, 186, 12);
  layout.Add(DialogTemplate::Static, BoardNumberRefusalId, L"", SS_LEFT, 7, 34, 186, 18);
  layout.Add(DialogTemplate::Button, IDOK, L"Graj", BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 55, 50, 14);
  layout.Add(DialogTemplate::Button, IDCANCEL, L"Anuluj", BS_PUSHBUTTON | WS_TABSTOP, 143, 55, 50,
             14);
  std::optional<game::BoardNumber> number;
  // The call returns only after EndDialog, so the pointer to the local stays valid for as long as
  // the procedure can use it.
  DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                          layout.Get(), owner, DialogProcedure, reinterpret_cast<LPARAM>(&number));
  return number;
}

}  // namespace wirdel::win32
