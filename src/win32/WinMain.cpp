// The program wirdel.exe: the window, until it closes.
#include <windows.h>

#include <commctrl.h>

#include "MessagePump.h"
#include "MonitorDpi.h"
#include "TFormMain.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  using namespace wirdel::win32;
  BecomeDpiAware();
  // Registers the list view class, which the form needs to create its word table; dpi awareness is
  // set earlier, before any window exists.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  TFormMain FormMain(instance, showCommand);
  RunMessageLoop(FormMain);
  return 0;
}
