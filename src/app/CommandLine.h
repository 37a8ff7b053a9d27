// The program's command line. With no arguments the window opens, as it always has; --help,
// --version and --solve answer on the terminal, with no window and no display.
#pragma once

#include <QStringList>
#include <ostream>

namespace wirdel::app {

enum CommandLineExit : int {
  ExitDone = 0,
  ExitDictionaryNotLoaded = 1,
  ExitWrongArguments = 2,
};

// Carries out what the arguments ask; needs a QCoreApplication. Returns the exit code.
int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace wirdel::app
