// One square of the board on screen: an owner-drawn static control with a caption, a background
// and a font colour, which its parent paints (with the path over the board). Its window text is
// exactly the caption (a letter or a pattern's character), as outside tests read it.
#pragma once

#include <windows.h>

#include "SquareView.h"

namespace wirdel::win32 {

class SquareLabel : public game::SquareView {
 public:
  SquareLabel(HWND control, game::TColor initialBackground);
  ~SquareLabel() override;
  SquareLabel(const SquareLabel&) = delete;
  SquareLabel& operator=(const SquareLabel&) = delete;

  void SetCaption(const std::string& text) override;
  void SetLetterHidden(bool hidden) override { letterHidden_ = hidden; }
  void SetBackground(game::TColor color) override;
  game::TColor Background() const override { return background_; }
  void SetFontColor(game::TColor color) override;

  bool LetterHidden() const { return letterHidden_; }
  HWND Handle() const { return control_; }
  // Paints the background and the caption centred, for WM_DRAWITEM.
  void Draw(const DRAWITEMSTRUCT& item, HFONT font) const;

 private:
  HWND control_;
  game::TColor background_;
  game::TColor fontColor_ = 0;
  HBRUSH brush_;
  bool letterHidden_ = true;
};

}  // namespace wirdel::win32
