// The game's one window on Windows: the controls of the layout with their control IDs, their
// fonts and colours at the monitor's dpi, and the handlers that turn the controls' messages into
// calls on the game. It decides no rule of the game itself.
#pragma once

#include <windows.h>

#include <array>
#include <memory>

#include "BoardSize.h"
#include "ListViewGrid.h"
#include "MessagePump.h"
#include "SquareLabel.h"
#include "WindowFonts.h"

namespace wirdel::win32 {

class TFormMain : public KeyTarget {
 public:
  // Creates the window, centred on its monitor; `showCommand` as WinMain has it.
  TFormMain(HINSTANCE instance, int showCommand);
  ~TFormMain() override;
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;

  HWND Handle() const override { return window_; }
  bool TakeKey(const MSG& message) override;

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void LayOut(int dpi);
  void Command(int id, int code);
  LRESULT ColorStatic(HDC dc, HWND control);
  SquareLabel* SquareOf(HWND control) const;

  HWND window_ = nullptr;
  int dpi_;
  std::unique_ptr<WindowFonts> fonts_;
  std::array<std::array<std::unique_ptr<SquareLabel>, game::BoardSize>, game::BoardSize> squares_;
  std::unique_ptr<ListViewGrid> grid_;
};

}  // namespace wirdel::win32
