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
  ExitCannotWrite = 3,
};

// Carries out what the arguments ask; needs a QCoreApplication. Returns the exit code. The
// arguments are as ArgumentsOf gives them, so a file name keeps its bytes. When `out` cannot take
// what is printed, says why on `err` (errno's reason) and returns ExitCannotWrite; a reader that
// closed the pipe early is no failure, so that ends quietly.
int RunCommandLine(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace wirdel::app
