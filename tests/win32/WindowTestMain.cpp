// The Windows window tests' main: the common controls the program's own start-up registers,
// then every test.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "MonitorDpi.h"

int main(int argc, char** argv) {
  wirdel::win32::BecomeDpiAware();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
