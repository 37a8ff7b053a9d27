/*
 * Shows modal message boxes and turns anything a handler throws into one, so that no exception
 * leaves RunGuarded.
 */
#include "ErrorBox.h"

#include "WideText.h"

namespace wirdel::win32 {

void ShowMessageBox(HWND owner, const std::string& text, const std::string& caption) {
  MessageBoxW(owner, Cp1250ToWide(text).c_str(), Cp1250ToWide(caption).c_str(), MB_OK);
}

void RunGuarded(HWND owner, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // what() is read as UTF-8, unlike the Windows-1250 texts ShowMessageBox takes.
    MessageBoxW(owner, Utf8ToWide(error.what()).c_str(), L"Wirdel PL", MB_OK | MB_ICONERROR);
  } catch (...) {
    MessageBoxW(owner, L"Nieznany b\u0142\u0105d programu.", L"Wirdel PL", MB_OK | MB_ICONERROR);
  }
}

}  // namespace wirdel::win32
