/*
 * Keeps what a square shows and what a screen reader hears of it in step: setting the caption
 * rebuilds the accessible name, and setting the background rebuilds the description.
 */
#include "TLetterLabel.h"

#include <QMouseEvent>

#include "AccessibleNames.h"
#include "Cp1250Text.h"
#include "SpokenTexts.h"
#include "WindowLook.h"

namespace wirdel::ui {

using game::TColor;

TLetterLabel::TLetterLabel(QWidget* parent, TColor initialBackground, int row, int column)
    : QLabel(parent), background_(initialBackground), row_(row), column_(column) {
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  SetBackground(initialBackground);
  UpdateSpokenName();
}

void TLetterLabel::SetCaption(const std::string& text) {
  setText(ToQString(text));
  UpdateSpokenName();
}

// Only stores the flag. The spoken name takes it up at the next SetCaption, so call this first
// when both change.
void TLetterLabel::SetLetterHidden(bool hidden) {
  letterHidden_ = hidden;
}

void TLetterLabel::SetBackground(TColor color) {
  background_ = color;
  QPalette colors = palette();
  colors.setColor(QPalette::Window, ToQColor(color));
  setPalette(colors);
  SetAccessibleDescriptionIfChanged(this, ToQString(game::SquareSpokenRole(color == game::Yellow)));
}

void TLetterLabel::SetFontColor(TColor color) {
  QPalette colors = palette();
  colors.setColor(QPalette::WindowText, ToQColor(color));
  setPalette(colors);
}

void TLetterLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The label still gets the release after the pointer is dragged off it, so the position is
  // checked as well.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
  QLabel::mouseReleaseEvent(event);
}

void TLetterLabel::UpdateSpokenName() {
  SetAccessibleNameIfChanged(
      this, ToQString(game::SquareSpokenName(ToCp1250(text()), letterHidden_, row_, column_)));
}

}  // namespace wirdel::ui
