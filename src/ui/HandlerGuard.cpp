/*
 * Runs a handler and turns whatever it throws into a modal error box, with the exception's own
 * text where it has one.
 */
#include "HandlerGuard.h"

#include <QApplication>
#include <QMessageBox>

namespace wirdel::ui {

namespace {

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Wirdel PL"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ShowException(const std::exception& error) {
  // what() is read in the system's local 8-bit encoding.
  ShowErrorBox(QString::fromLocal8Bit(error.what()));
}

void ShowUnknownException() {
  ShowErrorBox(QStringLiteral("Nieznany błąd programu."));
}

// Returns normally whether or not the handler threw, so the caller cannot tell.
void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowUnknownException();
  }
}

}  // namespace wirdel::ui
