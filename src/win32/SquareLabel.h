// One square of the board on screen: an owner-drawn static control with a caption, a background
// and a font colour, which its parent paints (with the path over the board). Its window text is
// exactly the caption (a letter or a pattern's character), as outside tests read it; a screen
// reader hears its letter, row and column (never a letter a pattern hides), and whether it is part
// of the word being built.
#pragma once

#include <windows.h>

#include "SquareView.h"

namespace wirdel::win32 {

class SquareLabel : public game::SquareView {
 public:
  // The square at `row`, `column` (from 0), its letter hidden until a board is drawn.
  SquareLabel(HWND control, game::TColor initialBackground, int row, int column);
  ~SquareLabel() override;
  SquareLabel(const SquareLabel&) = delete;
  SquareLabel& operator=(const SquareLabel&) = delete;

  void SetCaption(const std::string& text) override;
  void SetLetterHidden(bool hidden) override { letterHidden_ = hidden; }
  void SetBackground(game::TColor color) override;
  game::TColor Background() const override { return background_; }
  void SetFontColor(game::TColor color) override;

  HWND Handle() const { return control_; }
  // Paints the background and the caption centred, for WM_DRAWITEM.
  void Draw(const DRAWITEMSTRUCT& item, HFONT font) const;

 private:
  void UpdateSpokenName(const std::string& caption);

  HWND control_;
  int row_;
  int column_;
  game::TColor background_;
  game::TColor fontColor_ = 0;
  HBRUSH brush_;
  bool letterHidden_ = true;
};

}  // namespace wirdel::win32
