#include "BoardNumberDialog.h"

#include <string>
#include <vector>

#include "WideText.h"

namespace wirdel::win32 {

namespace {

constexpr WORD ButtonClass = 0x0080, EditClass = 0x0081, StaticClass = 0x0082;
constexpr wchar_t Refusal[] =
    L"To nie jest numer planszy: same cyfry, bez znaku i odst\u0119p\u00F3w, od 0 do 4294967295.";

// A dialog template in memory: WORDs, each item on a DWORD boundary.
class DialogTemplate {
 public:
  DialogTemplate(const wchar_t* caption, short width, short height) {
    PutDword(DS_MODALFRAME | DS_SHELLFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    PutDword(0);
    countAt_ = words_.size();
    words_.insert(words_.end(), {0, 0, 0, static_cast<WORD>(width), static_cast<WORD>(height)});
    words_.insert(words_.end(), {0, 0});  // no menu, the dialog class
    PutText(caption);
    words_.push_back(8);
    PutText(L"MS Shell Dlg");
  }

  void Add(WORD windowClass, int id, const wchar_t* text, DWORD style, short x, short y,
           short width, short height) {
    if (words_.size() % 2 != 0) words_.push_back(0);
    PutDword(WS_CHILD | WS_VISIBLE | style);
    PutDword(0);
    words_.insert(words_.end(),
                  {static_cast<WORD>(x), static_cast<WORD>(y), static_cast<WORD>(width),
                   static_cast<WORD>(height), static_cast<WORD>(id), 0xFFFF, windowClass});
    PutText(text);
    words_.push_back(0);  // no creation data
    ++words_[countAt_];
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void PutDword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void PutText(const wchar_t* text) {
    for (; *text; ++text) words_.push_back(static_cast<WORD>(*text));
    words_.push_back(0);
  }

  std::vector<WORD> words_;
  std::size_t countAt_;
};

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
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
  layout.Add(StaticClass, -1, L"&Numer planszy (od 0 do 4294967295):", SS_LEFT, 7, 7, 186, 9);
  layout.Add(EditClass, BoardNumberEditId, L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 18, 186,
             12);
  layout.Add(StaticClass, BoardNumberRefusalId, L"", SS_LEFT, 7, 34, 186, 18);
  layout.Add(ButtonClass, IDOK, L"Graj", BS_DEFPUSHBUTTON | WS_TABSTOP, 89, 55, 50, 14);
  layout.Add(ButtonClass, IDCANCEL, L"Anuluj", BS_PUSHBUTTON | WS_TABSTOP, 143, 55, 50, 14);
  std::optional<game::BoardNumber> number;
  DialogBoxIndirectParamW(reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                          layout.Get(), owner, DialogProcedure, reinterpret_cast<LPARAM>(&number));
  return number;
}

}  // namespace wirdel::win32
