// The window program, "wirdel-window": what a bare "wirdel" starts in its place.
#include <QApplication>
#include <cstdlib>
#include <exception>

#include "HandlerGuard.h"
#include "UnitMain.h"
#include "WindowLauncher.h"

int main(int argc, char** argv) {
  // What the window starts (the browser, a launcher of its own) was not started by the launcher.
  unsetenv(wirdel::app::LaunchedWindowVariable);
  try {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Wirdel PL"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(WIRDEL_APP_ID));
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
