#include <QApplication>
#include <exception>

#include "HandlerGuard.h"
#include "UnitMain.h"

int main(int argc, char** argv) {
  try {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Wirdel PL"));
    try {
      TFormMain FormMain;
      FormMain.show();
      QApplication::exec();
    } catch (const std::exception& error) {
      ShowException(error);
    } catch (...) {
      ShowUnknownException();
    }
  } catch (...) {
    // Without an application object there is nothing to show a message in.
  }
  return 0;
}
