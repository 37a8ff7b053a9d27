// The program "wirdel": the command line, on Qt Core alone; a bare "wirdel" hands over to the
// window program.
#include <QCoreApplication>
#include <exception>
#include <iostream>

#include "ArgumentBytes.h"
#include "CommandLine.h"
#include "WindowLauncher.h"

namespace {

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
  // Only a bare "wirdel" opens the window; any argument is for the command line.
  return argc <= 1 ? wirdel::app::OpenWindow(argv, std::cerr) : RunWithoutWindow(argc, argv);
}
