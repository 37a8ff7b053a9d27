// The Windows window's own commands on its real controls: where "Słownik" finds its list, the
// error box, a list chosen or dropped and remembered, the word table's copy and look-up, and the
// shortcuts.
#include <windows.h>

#include <commctrl.h>
#include <shlobj.h>

#include <cstring>

#include "ControlIds.h"
#include "RegistrySettings.h"
#include "WideText.h"
#include "WindowHarness.h"

using namespace wirdel::win32;

namespace {

// Each test starts without remembered settings and without a slowa-win.txt in the current folder,
// and leaves neither behind. Looked-up addresses are collected in `opened` instead of being
// opened.
class WindowCommandsTest : public WindowHarness {
 protected:
  WindowCommandsTest() {
    RegDeleteTreeW(HKEY_CURRENT_USER, settings::SettingsKey);
    DeleteFileW(L"slowa-win.txt");
    form->TableMenu().SetOpener([this](const std::wstring& address) { opened.push_back(address); });
  }
  ~WindowCommandsTest() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, settings::SettingsKey);
    DeleteFileW(L"slowa-win.txt");
  }
  // Resolves a name against the current folder, where WriteList also puts its files.
  static std::wstring FullPath(const std::wstring& name) {
    wchar_t path[MAX_PATH];
    GetFullPathNameW(name.c_str(), MAX_PATH, path, nullptr);
    return path;
  }
  // A drop of these files onto the window, as Explorer sends it.
  void Drop(const std::vector<std::wstring>& files) const {
    // The list format of a drop: each name ends with a null and one more null ends the list, so
    // two files give "a\0b\0\0".
    std::wstring names;
    for (const std::wstring& file : files) names += file + L'\0';
    names += L'\0';
    // GHND gives a movable block filled with zeros, so the fields of DROPFILES not set below are
    // zero.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    // The names begin right after the structure; this is their distance in bytes from its start.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(drop + 1, names.data(), names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    // The block is not freed here: by the rules of WM_DROPFILES it belongs to the receiver, which
    // releases it with DragFinish.
    PostMessageW(Window(), WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    Pump();
  }
  void SelectRow(int item) const {
    HWND list = Control(StringGridSlowaId);
    // The focus matters as much as the selection, since Ctrl+C copies a word only when the table
    // has the focus.
    SetFocus(list);
    ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  // Plays KOT for 3 points. The letters are set after the button is pressed, because dealing a
  // board would overwrite them.
  void ScoreKot() const {
    SetDictionary({"KOT"});
    Press(ButtonLosujId);
    SetLetters("KOTABCDEFGHIJLMNPRSUWYZAE");
    Type(L"kot");
    Key(VK_RETURN);
  }

  std::vector<std::wstring> opened;
};

// Duplicates are counted and kept: the lists "kot, pies, kot" below give this text as well.
const std::wstring Loaded3Of3 = L"Wczytano 3 slow (z tego zapisano 3)";

}  // namespace

// Both lists exist, and their sizes tell them apart: three words loaded means the current folder's
// list won, as the remembered one has a single word. The first list also has stray spaces, lower
// case and code page 1250 bytes, which must not keep its last word from being found.
TEST_F(WindowCommandsTest, SlownikLoadsTheListInTheCurrentFolderFirst) {
  WriteList(L"slowa-win.txt", "kot\r\n  Pies \r\n\xBF\xF3\xB3w\r\n");
  WriteList(L"chosen.txt", "jeden\n");
  settings::RememberDictionary(WideToUtf8(FullPath(L"chosen.txt")));
  Press(ButtonSlownikId);
  EXPECT_EQ(Text(PanelStatusId), Loaded3Of3);
  Press(ButtonLosujId);
  SetLetters("\xAF\xD3\xA3WABCDEFGHIJKLMNOPRSTUYZ");
  Type(L"\u017C\u00F3\u0142w");  // żółw
  Key(VK_RETURN);
  EXPECT_EQ(Text(PanelStatusId), L"S\u0142owo \"\u017B\u00D3\u0141W\" otrzymuje 4 punkty");
}

TEST_F(WindowCommandsTest, WithoutAListSlownikShowsTheErrorBoxAndEmptiesTheDictionary) {
  // Shows first that KOT is accepted, so that its refusal below can only come from the emptied
  // dictionary.
  ScoreKot();
  ASSERT_EQ(Rows()[0][2], L"3");
  {
    // Made before the press, which does not return until the box is answered.
    const MessageBoxAnswer answer;
    Press(ButtonSlownikId);
    EXPECT_EQ(answer.caption, L"Error");
    EXPECT_EQ(answer.text, L"Nie mozna otworzyc pliku slownika!");
  }
  Press(ButtonLosujId);
  SetLetters("KOTABCDEFGHIJLMNPRSUWYZAE");
  Type(L"kot");
  Key(VK_RETURN);
  EXPECT_EQ(Text(PanelStatusId), L"S\u0142owa \"KOT\" nie ma w s\u0142owniku.");
}

TEST_F(WindowCommandsTest, ADroppedListLoadsIsRememberedAndAGoneOneIsForgotten) {
  WriteList(L"dropped.txt", "kot\npies\nkot\n");
  // Only the first of several dropped files is loaded; the second was never written, and yet no
  // error is expected.
  Drop({FullPath(L"dropped.txt"), FullPath(L"ignored.txt")});
  Pump();  // the load starts once the drop is handled
  EXPECT_EQ(Text(PanelStatusId), Loaded3Of3);
  EXPECT_EQ(settings::ChosenDictionary(), WideToUtf8(FullPath(L"dropped.txt")));

  // The same path now holds one word, so a count of 1 shows that the remembered list is read again
  // from disk.
  WriteList(L"dropped.txt", "kot\n");
  Press(ButtonSlownikId);  // no slowa-win.txt here: the chosen list
  EXPECT_EQ(Text(PanelStatusId), L"Wczytano 1 slow (z tego zapisano 1)");

  DeleteFileW(L"dropped.txt");
  // Its texts are not checked, but without it the error box would hold up the test for good.
  const MessageBoxAnswer answer;
  Press(ButtonSlownikId);
  EXPECT_EQ(settings::ChosenDictionary(), "");
}

TEST_F(WindowCommandsTest, CtrlOChoosesAListThroughTheDialog) {
  WriteList(L"picked.txt", "kot\npies\nkot\n");
  // Takes the place of the file dialog and gives back the path as UTF-8, the form in which the
  // settings keep it.
  form->Choice().SetChooser([](HWND) { return WideToUtf8(FullPath(L"picked.txt")); });
  Key('O', true);
  Pump();
  EXPECT_EQ(Text(PanelStatusId), Loaded3Of3);
  EXPECT_EQ(settings::ChosenDictionary(), WideToUtf8(FullPath(L"picked.txt")));
}

TEST_F(WindowCommandsTest, CtrlCCopiesTheSelectedWordAndADoubleClickLooksItUp) {
  ScoreKot();
  // A marker text: if it is still there after Ctrl+C, nothing was copied.
  SetClipboard(L"(nothing copied)");
  SelectRow(1);  // the total row: nothing to copy
  Key('C', true);
  EXPECT_EQ(Clipboard(), L"(nothing copied)");
  SelectRow(0);
  Key('C', true);
  EXPECT_EQ(Clipboard(), L"KOT");

  // Finds the middle of the row's first cell, in the list's own coordinates, which the mouse
  // messages expect.
  RECT cell{};
  ListView_GetItemRect(Control(StringGridSlowaId), 0, &cell, LVIR_LABEL);
  const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  // A double click reaches a window as these four messages. All are posted before the pump because
  // the list view may wait inside its button-down handling for the release.
  PostMessageW(Control(StringGridSlowaId), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(Control(StringGridSlowaId), WM_LBUTTONUP, 0, at);
  PostMessageW(Control(StringGridSlowaId), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  PostMessageW(Control(StringGridSlowaId), WM_LBUTTONUP, 0, at);
  Pump();
  EXPECT_EQ(opened, std::vector<std::wstring>{L"https://sjp.pl/kot"});
}

TEST_F(WindowCommandsTest, ALookupAddressThatIsNoWebAddressOpensNothing) {
  ScoreKot();
  HKEY key;
  RegCreateKeyExW(HKEY_CURRENT_USER, settings::SettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                  &key, nullptr);
  const std::wstring pattern = L"C:\\Windows\\System32\\calc.exe %1";
  // The size is in bytes and includes the ending null, as REG_SZ requires.
  RegSetValueExW(key, L"LookupUrl", 0, REG_SZ, reinterpret_cast<const BYTE*>(pattern.c_str()),
                 static_cast<DWORD>((pattern.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  // Asks for row 0 directly, without the mouse, since only the address is in question here.
  form->TableMenu().LookUpRow(0);
  EXPECT_TRUE(opened.empty());
}

TEST_F(WindowCommandsTest, ShortcutsPressTheirButtonsAndNothingWhenTheButtonIsDisabled) {
  Key('N', true);
  EXPECT_TRUE(ClockRunning());
  EXPECT_EQ(Text(PanelTimeId), L"5:00");
  Key('P', true);
  EXPECT_FALSE(ClockRunning());
  // The Pause key and Ctrl+P are the same switch: one stopped the clock, the other starts it
  // again.
  Key(VK_PAUSE);
  EXPECT_TRUE(ClockRunning());

  EnableWindow(Control(ButtonKomputerId), FALSE);
  SetLetters("KOTABCDEFGHIJLMNPRSUWYZAE");
  SetDictionary({"KOT"});
  Key('K', true);
  // The single row is the total, so the disabled button's shortcut found no words.
  EXPECT_TRUE(Rows().size() == 1);
  EnableWindow(Control(ButtonKomputerId), TRUE);
  Key('K', true);
  EXPECT_EQ(Rows()[0][1], L"KOT");
}

TEST_F(WindowCommandsTest, TheLengthBoxKeepsItsKeys) {
  Press(ButtonLosujId);
  SetLetters("KOTABCDEFGHIJLMNPRSUWYZAE");
  SetFocus(Control(EditMaxWordLengthId));
  // Selects the whole content, so that the typed text replaces it instead of being added to it.
  SendMessageW(Control(EditMaxWordLengthId), EM_SETSEL, 0, -1);
  Type(L"k7");
  EXPECT_EQ(Text(EditSlowoId), L"");
  EXPECT_EQ(Text(EditMaxWordLengthId), L"k7");
  EXPECT_EQ(form->State.MaxWordLength, 7);  // no number: 7
  Key(VK_BACK);
  EXPECT_EQ(Text(EditMaxWordLengthId), L"k");
}

TEST_F(WindowCommandsTest, TheTableRowPointedAtOrSelectedShowsItsPathUnlessTheLettersAreHidden) {
  ScoreKot();
  // KOT lies on the first three squares of the top row, as ScoreKot sets the letters.
  const wirdel::game::SquarePath kot{0, 1, 2};
  HWND list = Control(StringGridSlowaId);
  RECT cell{};
  ListView_GetItemRect(list, 0, &cell, LVIR_LABEL);
  PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(cell.left + 2, (cell.top + cell.bottom) / 2));
  Pump();
  EXPECT_EQ(form->ShownPath(), kot);
  // The posted move did not move the real pointer, so its leaving is posted as well.
  PostMessageW(list, WM_MOUSELEAVE, 0, 0);
  Pump();
  EXPECT_TRUE(form->ShownPath().empty());

  // From here the path comes from the selection alone. Pausing hides it with the letters, resuming
  // brings it back without a new selection, and a new board clears it.
  SelectRow(0);
  Pump();
  EXPECT_EQ(form->ShownPath(), kot);
  Press(ButtonPauseId);
  EXPECT_TRUE(form->ShownPath().empty());
  Press(ButtonPauseId);
  EXPECT_EQ(form->ShownPath(), kot);
  Press(ButtonLosujId);
  EXPECT_TRUE(form->ShownPath().empty());
}

TEST_F(WindowCommandsTest, ACloseDuringASearchStopsItAndClosesTheWindowOnceItHasReturned) {
  SetDictionary({"KOT", "KOTA", "TAK"});
  Press(ButtonLosujId);
  SetLetters("KOTABCDEFGHIJLMNPRSUWYZAE");
  // Handled at the search's first pump.
  PostMessageW(Window(), WM_CLOSE, 0, 0);
  // Press sends its click straight to the button, past the message queue, so the posted WM_CLOSE
  // waits until the search itself handles messages.
  Press(ButtonKomputerId);
  Pump();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(form->State.Dictionary, nullptr);  // released only once the search had returned
  // The closed window ended the message loop it would have run in; the tests go on without it.
  MSG quit;
  // WM_QUIT is taken off the queue, or the next message loop on this thread would end at once.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}
