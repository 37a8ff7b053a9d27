/*
 * Reads a widget tree as assistive technology would and records the accessibility updates Qt
 * sends. The recorder installs a plain function as Qt's update handler, which reaches the live
 * object through a file-wide pointer. Its events last as long as the object, whose destructor puts
 * the previous handler back.
 */
#include "AccessibilityHelpers.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QMetaEnum>
#include <algorithm>

namespace {

AccessibilityEvents* recording = nullptr;

void DumpInterface(QAccessibleInterface* node, int depth, QString& dump) {
  // Ends the recursion at missing nodes and below depth 8, so at most nine levels are written.
  if (node == nullptr || depth > 8) return;
  QString line = QString(depth * 2, u' ') +
                 QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(
                     static_cast<int>(node->role()))) +
                 QStringLiteral(" \"%1\"").arg(node->text(QAccessible::Name));
  for (const auto& [kind, label] : {std::pair{QAccessible::Description, "description"},
                                    std::pair{QAccessible::Value, "value"}}) {
    const QString text = node->text(kind);
    if (!text.isEmpty()) line += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(label), text);
  }
  dump += line + u'\n';
  for (int child = 0; child < node->childCount(); ++child)
    DumpInterface(node->child(child), depth + 1, dump);
}

QPlatformAccessibility* PlatformAccessibility() {
  return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

}  // namespace

QString SpokenText(QObject* object, QAccessible::Text kind) {
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
  // An object without an interface yields a visible marker, so a test comparing against an empty
  // text still fails.
  return node ? node->text(kind) : QStringLiteral("(not accessible)");
}

QString AccessibleTreeDump(QObject* root) {
  QString dump;
  DumpInterface(QAccessible::queryAccessibleInterface(root), 0, dump);
  return dump;
}

AccessibilityEvents::AccessibilityEvents() {
  PlatformAccessibility()->setActive(true);
  previousHandler_ = QAccessible::installUpdateHandler(&AccessibilityEvents::Record);
  recording = this;
}

AccessibilityEvents::~AccessibilityEvents() {
  // Cleared before the handler is replaced, so Record never follows a pointer to a destroyed
  // recorder.
  recording = nullptr;
  QAccessible::installUpdateHandler(previousHandler_);
  PlatformAccessibility()->setActive(false);
}

int AccessibilityEvents::Count(const QObject* object, QAccessible::Event type) const {
  // Both the object and the event type must match; the pointer is only compared, never
  // dereferenced.
  return static_cast<int>(std::count(events_.begin(), events_.end(), std::pair{object, type}));
}

void AccessibilityEvents::Record(QAccessibleEvent* event) {
  if (recording) recording->events_.emplace_back(event->object(), event->type());
}
