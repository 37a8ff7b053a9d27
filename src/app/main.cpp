#include <QApplication>
#include <exception>
#include <iostream>

#include "ArgumentBytes.h"
#include "CommandLine.h"
#include "HandlerGuard.h"
#include "UnitMain.h"

namespace {

int RunWindow(int argc, char** argv) {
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

// No display is needed, so none is opened.
int RunWithoutWindow(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  try {
    return wirdel::app::RunCommandLine(wirdel::app::ArgumentsOf(argc, argv), std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "wirdel: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Only a bare "wirdel" opens the window; any argument is for the command line, and a
  // QApplication made for it would want a display even for --solve.
  return argc <= 1 ? RunWindow(argc, argv) : RunWithoutWindow(argc, argv);
}
