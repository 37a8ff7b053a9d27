#include "TPanel.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

namespace wirdel::ui {

namespace {

// What a screen reader reads of a panel: the caption as it is now, whether or
// not it was announced.
class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(TPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const auto* panel = static_cast<const TPanel*>(object());
    if (kind == QAccessible::Name) return panel->SpokenName();
    if (kind == QAccessible::Value) return panel->SpokenValue();
    // Not the tooltip, as QAccessibleWidget would: it only repeats the caption.
    if (kind == QAccessible::Description) return panel->accessibleDescription();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* PanelAccessibleFactory(const QString&, QObject* object) {
  auto* panel = qobject_cast<TPanel*>(object);
  return panel ? new PanelAccessible(panel) : nullptr;
}

}  // namespace

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(PanelAccessibleFactory), true);
  Q_UNUSED(factoryInstalled);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
}

void TPanel::SetCaption(const QString& caption) {
  ShowCaption(caption);
  AnnounceCaption();
}

void TPanel::SetPassingCaption(const QString& caption) {
  ShowCaption(caption);
}

void TPanel::ShowCaption(const QString& caption) {
  // QLabel would announce every text itself while the widget has no accessible
  // name: the name set below (the last caption announced) keeps it quiet.
  setText(caption);
  // A long message may not fit the panel; the whole of it is a hover away. A clock always fits,
  // and its tooltip tells what it is set to.
  if (!isClock_) setToolTip(caption);
  emit CaptionChanged(caption);
}

void TPanel::AnnounceCaption() {
  // Setting the widget's name is what tells a screen reader; the name it
  // reads comes from SpokenName().
  if (!isClock_ && accessibleName() != text()) setAccessibleName(text());
}

void TPanel::ReadCaptionAsValueOf(const QString& name) {
  isClock_ = true;
  setAccessibleName(name);
}

QString TPanel::SpokenName() const {
  return isClock_ ? accessibleName() : text();
}

QString TPanel::SpokenValue() const {
  return isClock_ ? text() : QString();
}

QRect TPanel::CaptionArea() const {
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int shift = indent();
  if (shift < 0 && frameWidth() > 0) shift = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
  if (shift <= 0) return area;
  const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
  if (aligned & Qt::AlignLeft) area.setLeft(area.left() + shift);
  if (aligned & Qt::AlignRight) area.setRight(area.right() - shift);
  if (aligned & Qt::AlignTop) area.setTop(area.top() + shift);
  if (aligned & Qt::AlignBottom) area.setBottom(area.bottom() - shift);
  return area;
}

QString TPanel::PaintedCaption() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, CaptionArea().width());
}

void TPanel::paintEvent(QPaintEvent* event) {
  const QString painted = PaintedCaption();
  if (painted == text()) {
    QLabel::paintEvent(event);
    return;
  }
  // As QLabel paints a plain caption, with the shortened text.
  QPainter painter(this);
  drawFrame(&painter);
  const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                    Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, CaptionArea(), flags, palette(), isEnabled(), painted,
                        foregroundRole());
}

}  // namespace wirdel::ui
