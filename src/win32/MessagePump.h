// The window's message loop and its one-off pump: each message passes the window's key
// handling first (keys that build words, shortcuts), then the dialog navigation (Tab), then
// goes to its control. The pump is what long work calls to keep the window alive.
#pragma once

#include <windows.h>

namespace wirdel::win32 {

class KeyTarget {
 public:
  virtual ~KeyTarget() = default;
  // Whether the message was a key the window took for itself.
  virtual bool TakeKey(const MSG& message) = 0;
  virtual HWND Handle() const = 0;
};

// Runs until WM_QUIT; returns its exit code.
int RunMessageLoop(KeyTarget& window);

// Handles every pending message and returns.
void ProcessMessages(KeyTarget& window);

}  // namespace wirdel::win32
