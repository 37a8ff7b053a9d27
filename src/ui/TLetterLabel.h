// One square of the board on screen: a label with a caption, a background
// and a font colour, which reports clicks.
#pragma once

#include <QLabel>

#include "SquareView.h"

class TLetterLabel : public QLabel, public SquareView {
  Q_OBJECT

 public:
  TLetterLabel(QWidget* parent, TColor initialBackground);

  void SetCaption(const std::string& text) override;
  void SetBackground(TColor color) override;
  TColor Background() const override { return background_; }
  void SetFontColor(TColor color) override;

 signals:
  void Click();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TColor background_;
};
