// A program that ends in an exception no one handles, as a crash does: its run under Wine must
// fail at once, not wait for a debugger.
#include <windows.h>

int main() {
  RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  return 0;
}
