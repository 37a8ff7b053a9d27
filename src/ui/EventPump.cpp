/*
 * Wraps Qt's event processing and a plain modal message box in two functions.
 */
#include "EventPump.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace wirdel::ui {

void ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// exec() returns only once the box is closed.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace wirdel::ui
