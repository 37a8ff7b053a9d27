// What the board needs of a square's on-screen label: its caption, whether
// that caption hides the square's letter, its background (which also says
// whether the square is part of the word being built) and its font colour.
#pragma once

#include <string>

#include "TColor.h"

namespace wirdel::game {

class SquareView {
 public:
  virtual ~SquareView() = default;
  virtual void SetCaption(const std::string& text) = 0;  // Windows-1250
  // Told before the caption changes: whether the caption covers the letter.
  virtual void SetLetterHidden(bool hidden) = 0;
  virtual void SetBackground(TColor color) = 0;
  virtual TColor Background() const = 0;
  virtual void SetFontColor(TColor color) = 0;
};

}  // namespace wirdel::game
