// The window's message boxes: the game's own error box, and an exception a handler threw,
// shown so the window goes on, as the event loop never sees it.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace wirdel::win32 {

// A modal box with one OK button; texts in Windows-1250.
void ShowMessageBox(HWND owner, const std::string& text, const std::string& caption);

void RunGuarded(HWND owner, const std::function<void()>& handler);

}  // namespace wirdel::win32
