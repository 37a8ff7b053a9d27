// The real Windows window in the test's own process, with helpers that act as a player or an
// outside test would: messages posted to the controls by their IDs (clicks on squares, BM_CLICK
// on buttons, keys), clock ticks as WM_TIMER (the window's own timer stopped), and texts read back
// with WM_GETTEXT and from the list view's items. Every helper pumps the window's messages before
// it returns.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TFormMain.h"

// Answers the next message box of this thread with OK, and keeps its caption and text.
class MessageBoxAnswer {
 public:
  MessageBoxAnswer();
  ~MessageBoxAnswer();
  MessageBoxAnswer(const MessageBoxAnswer&) = delete;
  MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

  std::wstring caption, text;

 private:
  static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD);
  UINT_PTR timer_;
};

// While this lives, the first visible dialog of this thread with that caption is handed to `act`
// once it opens, inside its own message loop; the dialog is cancelled after, unless `act` ended it.
class DialogVisit {
 public:
  DialogVisit(std::wstring caption, std::function<void(HWND)> act);
  ~DialogVisit();
  DialogVisit(const DialogVisit&) = delete;
  DialogVisit& operator=(const DialogVisit&) = delete;

  bool Visited() const { return visited_; }

 private:
  static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD);
  static BOOL CALLBACK Visit(HWND window, LPARAM);

  std::wstring caption_;
  std::function<void(HWND)> act_;
  bool visited_ = false;
  UINT_PTR timer_;
};

class WindowHarness : public ::testing::Test {
 protected:
  WindowHarness();

  HWND Window() const { return form->Handle(); }
  HWND Control(int id) const;
  std::wstring Text(int id) const;
  // The square's caption.
  std::wstring Square(int row, int column) const;
  // All 25 captions, row-major.
  std::wstring Captions() const;
  RECT PlaceOf(int id) const;  // in the window's client area

  void ClickSquare(int row, int column) const;
  void Press(int buttonId) const;
  void Tick() const;
  // Each character as the keyboard's WM_CHAR, to the focused control.
  void Type(const std::wstring& text) const;
  // A key's WM_KEYDOWN and WM_KEYUP to the focused control, with Ctrl held if asked.
  void Key(WPARAM virtualKey, bool control = false) const;
  void Pump() const;
  bool ClockRunning() const { return form->Model->ClockRunning(); }

  // Picks the game menu's entry of that text (in a submenu too) as a click on it does: the
  // menu's WM_COMMAND to the window.
  void Pick(const std::wstring& entry) const;
  bool Checked(const std::wstring& entry) const;
  // The tooltip the control shows, from the window's tooltip control.
  std::wstring Tip(int id) const;
  // What a screen reader hears of the control, asked as a reader asks (its IAccessible).
  struct Spoken {
    std::wstring name, description;
  };
  Spoken SpokenOf(int id) const;

  // Puts these 25 letters (Windows-1250, row-major) on the board of a game.
  void SetLetters(const std::string& letters) const;
  // Makes the dictionary hold exactly these words.
  void SetDictionary(const std::vector<std::string>& words) const;

  // The list view's items: the grid's rows below its header.
  std::vector<std::vector<std::wstring>> Rows() const;
  // Any list view's items, each as its cells.
  static std::vector<std::vector<std::wstring>> ItemsOf(HWND listView);
  std::wstring ColumnTitle(int column) const;

  // Writes a word list of these lines (Windows-1250) to `name` in the current folder.
  static void WriteList(const std::wstring& name, const std::string& lines);

  // The clipboard's Unicode text, and setting it: what the window copied, or what it must leave.
  static std::wstring Clipboard();
  static void SetClipboard(const std::wstring& text);

  std::unique_ptr<wirdel::win32::TFormMain> form;

 private:
  HWND Focus() const;
};
