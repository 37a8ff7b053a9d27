// Reading the window as a screen reader would, with no accessibility bus: names, descriptions
// and values through Qt's accessibility interfaces, and the change events Qt would send.
#pragma once

#include <QAccessible>
#include <QString>
#include <utility>
#include <vector>

class QObject;

// What a screen reader reads of `object`: its name, description or value.
QString SpokenText(QObject* object, QAccessible::Text kind);

// Every accessible object under `root`, one line each, indented by depth: role, name, and the
// description and value where there are any.
QString AccessibleTreeDump(QObject* root);

// Turns accessibility on, as a running screen reader does, and records the change events Qt
// sends while it lives.
class AccessibilityEvents {
 public:
  AccessibilityEvents();
  ~AccessibilityEvents();
  AccessibilityEvents(const AccessibilityEvents&) = delete;
  AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

  int Count(const QObject* object, QAccessible::Event type) const;
  void Clear() { events_.clear(); }

 private:
  static void Record(QAccessibleEvent* event);

  std::vector<std::pair<const QObject*, QAccessible::Event>> events_;
  QAccessible::UpdateHandler previousHandler_;
};
