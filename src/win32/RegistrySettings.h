// What the game remembers between runs on Windows: the word list the player chose and the address
// that explains a word, as string values under HKEY_CURRENT_USER\Software\Wirdel PL (so tests
// point it elsewhere by overriding that key, see RedirectSettingsForTests). The only place that
// opens them.
#pragma once

#include <windows.h>

#include <string>

namespace wirdel::win32::settings {

inline constexpr wchar_t SettingsKey[] = L"Software\\Wirdel PL";

// The chosen list's path, UTF-8; empty when none is remembered.
std::string ChosenDictionary();
void RememberDictionary(const std::string& path);
void ForgetDictionary();

// Where "Znaczenie słowa…" sends a word: "%1" stands for it (value LookupUrl).
std::wstring WordLookupUrlPattern();

}  // namespace wirdel::win32::settings
