/*
 * Checks the game window from the outside: its title and border, its client size, and the class,
 * place and text of the controls outside tests look for. Expected places are written for 96 dpi
 * and go through Scaled with the dpi read from the window, so one table serves monitors of any
 * scaling. The font test works without a window, measuring the label's text in the fonts built for
 * four dpis, and the last test renders a square into a bitmap to read its colour.
 */
#include <windows.h>

#include <commctrl.h>

#include "ControlIds.h"
#include "MonitorDpi.h"
#include "WindowFonts.h"
#include "WindowHarness.h"
#include "WindowLayout.h"

using namespace wirdel::win32;

namespace {

using WindowLayoutTest = WindowHarness;

// The buffer starts zeroed, so a failed call gives an empty name. Returning a std::wstring makes
// the later EXPECT_EQ compare characters; two wchar_t pointers would be compared by address.
std::wstring ClassOf(HWND control) {
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  return name;
}

// EnumWindows walks the top-level windows of the whole desktop, other processes' too, so a copy of
// the game running beside the tests is counted as well. Returning TRUE keeps the walk going; FALSE
// would end it at the first window.
BOOL CALLBACK CountGameWindows(HWND window, LPARAM count) {
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  if (std::wstring(title) == L"Wirdel PL") ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The right and bottom of `place` lie just outside the control, so {8, 8, 65, 33} is 57 wide and
// 25 high. A null `text` skips the text check, while L"" demands an empty control.
struct ContractCase {
  int id;
  const wchar_t* windowClass;
  RECT place;  // at 96 dpi: left, top, right, bottom
  const wchar_t* text;
};

// The controls outside tests rely on: their IDs, kinds, places and texts at start-up (the
// squares' texts belong to the game's start and are checked with it).
const ContractCase ContractCases[] = {
    {ButtonSlownikId, L"Button", {8, 8, 65, 33}, L"S\u0142ownik"},
    {ButtonLosujId, L"Button", {72, 8, 137, 33}, L"Nowa gra"},
    {ButtonPauseId, L"Button", {144, 8, 201, 33}, L"Pauza"},
    {ButtonKomputerId, L"Button", {344, 240, 411, 265}, L"Komputer"},
    {EditSlowoId, L"Edit", {208, 8, 353, 29}, L""},
    {EditMaxWordLengthId, L"Edit", {312, 240, 337, 261}, L"5"},
    {PanelStatusId, L"Static", {8, 240, 201, 265}, nullptr},
    {PanelTimeId, L"Static", {360, 8, 409, 33}, L"5:00"},
    {LabelMaxLnId, L"Static", {208, 240, 302, 253}, L"Max. d\u0142ugo\u015B\u0107 s\u0142\u00F3w:"},
    {StringGridSlowaId, L"SysListView32", {208, 40, 409, 233}, nullptr},
    {LabelLitId(0, 0), L"Static", {8, 40, 40, 72}, nullptr},
    {LabelLitId(2, 3), L"Static", {128, 120, 160, 152}, nullptr},
    {LabelLitId(4, 4), L"Static", {168, 200, 200, 232}, nullptr},
};

}  // namespace

TEST_F(WindowLayoutTest, IsTheOnlyWindowOfItsTitleWithAFixedDialogBorder) {
  int games = 0;
  EnumWindows(CountGameWindows, reinterpret_cast<LPARAM>(&games));
  EXPECT_EQ(games, 1);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE));
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(GetWindowLongPtrW(Window(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

// A client rectangle starts at 0, 0, so its right and bottom are the width and height.
TEST_F(WindowLayoutTest, TheClientAreaIsScaledFromItsSizeAt96Dpi) {
  const int dpi = WindowDpi(Window());
  RECT client;
  GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, Scaled(ClientWidth, dpi));
  EXPECT_EQ(client.bottom, Scaled(ClientHeight, dpi));
}

TEST_F(WindowLayoutTest, EveryNamedControlHasItsIdKindPlaceAndText) {
  const int dpi = WindowDpi(Window());
  for (const ContractCase& expected : ContractCases) {
    SCOPED_TRACE(expected.id);
    HWND control = Control(expected.id);
    // Ends the whole test at the first missing control, since the checks below need a real window
    // to ask.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ClassOf(control), expected.windowClass);
    const RECT place = PlaceOf(expected.id);
    EXPECT_EQ(place.left, Scaled(expected.place.left, dpi));
    EXPECT_EQ(place.top, Scaled(expected.place.top, dpi));
    // The width is scaled as one number; the difference of two separately rounded edges could be a
    // pixel off.
    EXPECT_EQ(place.right - place.left, Scaled(expected.place.right - expected.place.left, dpi));
    EXPECT_EQ(place.bottom - place.top, Scaled(expected.place.bottom - expected.place.top, dpi));
    if (expected.text) {
      EXPECT_EQ(Text(expected.id), expected.text);
    }
  }
}

TEST_F(WindowLayoutTest, TheLengthLabelIsAsWideAsItsText) {
  HWND label = Control(LabelMaxLnId);
  HDC dc = GetDC(label);
  // A fresh device context holds the system font, so the label's own font must be selected or the
  // measured width would belong to other glyphs.
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  const std::wstring text = Text(LabelMaxLnId);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  const RECT place = PlaceOf(LabelMaxLnId);
  EXPECT_GE(place.right - place.left, extent.cx);
}

TEST_F(WindowLayoutTest, TheTableIsAReportListWithThreeColumns) {
  HWND list = Control(StringGridSlowaId);
  // The view is a two-bit number, not a flag: LVS_LIST (3) contains the bit of LVS_REPORT (1), so
  // the masked value is compared whole.
  EXPECT_EQ(GetWindowLongPtrW(list, GWL_STYLE) & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(list)), 3);
}

// A label wider than its control is cut off: at some dpis the length label's text outgrows its
// scaled place and widens into the room before the length box, which it must fit.
TEST(WindowFontsTest, TheLengthLabelFitsBeforeTheLengthBoxAtEveryCommonDpi) {
  const std::wstring label = L"Max. d\u0142ugo\u015B\u0107 s\u0142\u00F3w:";
  for (const int dpi : {96, 120, 144, 192}) {
    SCOPED_TRACE(dpi);
    const WindowFonts fonts(dpi);
    HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, fonts.Font(ControlFont::Dialog));
    SIZE extent{};
    GetTextExtentPoint32W(screen, label.c_str(), static_cast<int>(label.size()), &extent);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // A failed measurement leaves the extent at zero, which would pass both upper limits below.
    EXPECT_GT(extent.cx, 0);
    // The label starts at 208 and the length box at 312, which with a 2 pixel gap leaves 102
    // pixels at 96 dpi, or 153 at 144 dpi.
    EXPECT_LE(extent.cx, Scaled(312 - 208 - 2, dpi));
    EXPECT_LE(extent.cy, Scaled(13, dpi) + 2);
  }
}

namespace {

// The colour the control paints near its top-left corner, clear of its caption.
COLORREF PaintedBackground(HWND control) {
  RECT area;
  GetClientRect(control, &area);
  HDC screen = GetDC(control);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the control's context, because a new memory context holds a monochrome bitmap and
  // one compatible with it could not keep yellow.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right, area.bottom);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  const COLORREF color = GetPixel(memory, 2, 2);
  // A bitmap cannot be deleted while it is selected, so the old one goes back first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(control, screen);
  return color;
}

}  // namespace

// The same square is read before and after the click, so the change to yellow comes from its
// joining the word.
TEST_F(WindowLayoutTest, SquaresPaintTheirBackgroundWhiteAndTheWordYellow) {
  Press(ButtonLosujId);
  EXPECT_EQ(PaintedBackground(Control(LabelLitId(1, 1))), RGB(255, 255, 255));
  ClickSquare(1, 1);
  EXPECT_EQ(PaintedBackground(Control(LabelLitId(1, 1))), RGB(255, 255, 0));
}
