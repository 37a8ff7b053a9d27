#include "TLetterLabel.h"

#include <QMouseEvent>

#include "Cp1250Text.h"
#include "WindowLook.h"

namespace wirdel::ui {

using game::TColor;

TLetterLabel::TLetterLabel(QWidget* parent, TColor initialBackground)
    : QLabel(parent), background_(initialBackground) {
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  SetBackground(initialBackground);
}

void TLetterLabel::SetCaption(const std::string& text) {
  setText(ToQString(text));
}

void TLetterLabel::SetBackground(TColor color) {
  background_ = color;
  QPalette colors = palette();
  colors.setColor(QPalette::Window, ToQColor(color));
  setPalette(colors);
}

void TLetterLabel::SetFontColor(TColor color) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(colors);
}

void TLetterLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace wirdel::ui
