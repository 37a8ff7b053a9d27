/*
 * Sends the messages of both the blocking loop and the one-off pump through the same Dispatch, so
 * keys act alike in either.
 */
#include "MessagePump.h"

namespace wirdel::win32 {

namespace {

void Dispatch(KeyTarget& window, MSG& message) {
  if (window.TakeKey(message)) return;
  // IsDialogMessageW dispatches what it processes itself, so such a message must not be dispatched
  // a second time.
  if (window.Handle() && IsDialogMessageW(window.Handle(), &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

int RunMessageLoop(KeyTarget& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(window, message);
  return static_cast<int>(message.wParam);
}

void ProcessMessages(KeyTarget& window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that waits for it must still see it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(window, message);
  }
}

}  // namespace wirdel::win32
