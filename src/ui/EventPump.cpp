#include "EventPump.h"

#include <QCoreApplication>
#include <QMessageBox>

void ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ShowMessageBox(QWidget* parent, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}
