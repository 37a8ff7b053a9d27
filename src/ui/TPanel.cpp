#include "TPanel.h"

namespace wirdel::ui {

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
}

void TPanel::SetCaption(const QString& caption) {
  setText(caption);
  // A long message may not fit the panel; the whole of it is a hover away.
  setToolTip(caption);
  emit CaptionChanged(caption);
}

}  // namespace wirdel::ui
