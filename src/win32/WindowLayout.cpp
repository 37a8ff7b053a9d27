#include "WindowLayout.h"

#include <commctrl.h>

#include "BoardSize.h"
#include "ControlIds.h"

namespace wirdel::win32 {

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Button = Child | WS_TABSTOP | BS_PUSHBUTTON;
// A panel: sunken, one line, centred vertically; a caption too wide is drawn cut short with an
// ellipsis while the window text stays whole.
constexpr DWORD Panel = Child | SS_SUNKEN | SS_CENTERIMAGE | SS_NOPREFIX | SS_ENDELLIPSIS;

std::vector<ControlPlace> MakeControls() {
  std::vector<ControlPlace> controls = {
      {ButtonSlownikId, WC_BUTTONW, L"S\u0142ownik", 8, 8, 57, 25, Button, 0, ControlFont::Dialog},
      {StringGridSlowaId, WC_LISTVIEWW, L"", 208, 40, 201, 193,
       Child | WS_TABSTOP | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
           LVS_NOSORTHEADER,
       WS_EX_CLIENTEDGE, ControlFont::Dialog},
      {EditSlowoId, WC_EDITW, L"", 208, 8, 145, 21, Child | WS_DISABLED | ES_AUTOHSCROLL,
       WS_EX_CLIENTEDGE, ControlFont::Dialog},
      {ButtonLosujId, WC_BUTTONW, L"Nowa gra", 72, 8, 65, 25, Button, 0, ControlFont::Dialog},
      // Drawn by the window, with a margin the system's static text lacks.
      {PanelStatusId, WC_STATICW, L"Wirdel PL \u2013 gra w s\u0142owa", 8, 240, 193, 25,
       Child | SS_SUNKEN | SS_OWNERDRAW, 0, ControlFont::Dialog},
      // SS_NOTIFY: the clock takes the pointer, for its menu and its tooltip.
      {PanelTimeId, WC_STATICW, L"5:00", 360, 8, 49, 25, Panel | SS_CENTER | SS_NOTIFY, 0,
       ControlFont::Large},
      {ButtonPauseId, WC_BUTTONW, L"Pauza", 144, 8, 57, 25, Button, 0, ControlFont::Dialog},
      {ButtonKomputerId, WC_BUTTONW, L"Komputer", 344, 240, 67, 25, Button, 0, ControlFont::Dialog},
      {EditMaxWordLengthId, WC_EDITW, L"5", 312, 240, 25, 21, Child | WS_TABSTOP | ES_AUTOHSCROLL,
       WS_EX_CLIENTEDGE, ControlFont::Dialog},
      // Never wrapped: at a higher dpi a wrapped label lost its second line.
      {LabelMaxLnId, WC_STATICW, L"Max. d\u0142ugo\u015B\u0107 s\u0142\u00F3w:", 208, 240, 94, 13,
       Child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, ControlFont::Dialog},
  };
  for (int row = 0; row < game::BoardSize; ++row) {
    for (int column = 0; column < game::BoardSize; ++column) {
      controls.push_back({LabelLitId(row, column), WC_STATICW, L"L1", 8 + 40 * column,
                          40 + 40 * row, 32, 32, Child | SS_NOTIFY | SS_OWNERDRAW, 0,
                          ControlFont::Large});
    }
  }
  return controls;
}

}  // namespace

const std::vector<ControlPlace>& WindowControls() {
  static const std::vector<ControlPlace> controls = MakeControls();
  return controls;
}

int Scaled(int length, int dpi) {
  return MulDiv(length, dpi, LayoutDpi);
}

}  // namespace wirdel::win32
