// A sunken one-line panel with a caption, as used for the status line and
// the clock. Caption changes are announced, so every message can be followed.
#pragma once

#include <QLabel>

namespace wirdel::ui {

class TPanel : public QLabel {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);

  void SetCaption(const QString& caption);

 signals:
  void CaptionChanged(const QString& caption);
};

}  // namespace wirdel::ui
