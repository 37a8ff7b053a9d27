// One square of the board on screen: a label with a caption, a background
// and a font colour, which reports clicks. A screen reader hears its letter,
// row and column (never a letter a pattern hides), and whether it is part of
// the word being built (a yellow square).
#pragma once

#include <QLabel>

#include "SquareView.h"

namespace wirdel::ui {

class TLetterLabel : public QLabel, public game::SquareView {
  Q_OBJECT

 public:
  // The square at `row`, `column` (from 0), its letter hidden until a board is drawn.
  TLetterLabel(QWidget* parent, game::TColor initialBackground, int row, int column);

  void SetCaption(const std::string& text) override;
  void SetLetterHidden(bool hidden) override;
  void SetBackground(game::TColor color) override;
  game::TColor Background() const override { return background_; }
  void SetFontColor(game::TColor color) override;

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void UpdateSpokenName();

  game::TColor background_;
  int row_;
  int column_;
  bool letterHidden_ = true;
};

}  // namespace wirdel::ui
