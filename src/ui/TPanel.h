// A sunken one-line panel with a caption, as used for the status line and
// the clock. Caption changes are signalled, so every message can be followed.
// A caption wider than the panel is painted cut short with "…"; the caption
// itself, its tooltip and what a screen reader reads stay whole.
#pragma once

#include <QLabel>

namespace wirdel::ui {

class TPanel : public QLabel {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);

  // Shows a caption and tells a screen reader of it (a clock tells nothing).
  void SetCaption(const QString& caption);
  // Shows a caption without telling a screen reader: one of many in quick
  // succession, such as a progress text, that would drown everything else.
  void SetPassingCaption(const QString& caption);
  // Tells a screen reader of the caption shown, unless it is the last one told.
  void AnnounceCaption();
  // From now on a screen reader reads the panel as `name`, with the caption
  // as its value, and is told of no change: a clock, which changes every second.
  void ReadCaptionAsValueOf(const QString& name);

  // A screen reader's name and value for the panel: the caption is the name,
  // or, for a clock, the value.
  QString SpokenName() const;
  QString SpokenValue() const;
  // The caption as painted: cut short with "…" when wider than the panel.
  QString PaintedCaption() const;

 signals:
  void CaptionChanged(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowCaption(const QString& caption);
  // Where QLabel lays out its text: inside the frame, the margin and the indent.
  QRect CaptionArea() const;

  bool isClock_ = false;
};

}  // namespace wirdel::ui
