// One square of the board on screen: a label with a caption, a background
// and a font colour, which reports clicks.
#pragma once

#include <QLabel>

#include "SquareView.h"

namespace wirdel::ui {

class TLetterLabel : public QLabel, public game::SquareView {
  Q_OBJECT

 public:
  TLetterLabel(QWidget* parent, game::TColor initialBackground);

  void SetCaption(const std::string& text) override;
  void SetBackground(game::TColor color) override;
  game::TColor Background() const override { return background_; }
  void SetFontColor(game::TColor color) override;

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  game::TColor background_;
};

}  // namespace wirdel::ui
