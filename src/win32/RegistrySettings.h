// What the game remembers between runs on Windows: the word list the player chose, the game's
// options and the address that explains a word, as values under HKEY_CURRENT_USER\Software\Wirdel
// PL (so tests point it elsewhere by overriding that key, see RedirectSettingsForTests). The only
// place that opens them.
#pragma once

#include <windows.h>

#include <string>

#include "PlaySettings.h"

namespace wirdel::win32::settings {

inline constexpr wchar_t SettingsKey[] = L"Software\\Wirdel PL";

// The chosen list's path, UTF-8; empty when none is remembered.
std::string ChosenDictionary();
void RememberDictionary(const std::string& path);
void ForgetDictionary();

// "Bez nazw własnych": whether lists other than the current folder's leave proper names out; on
// unless the player turned it off.
bool LeavesOutProperNames();
void RememberLeavesOutProperNames(bool leaveOut);

// "Czas gry" and "Najkrótsze słowo" as remembered, for the next game: they replace those of
// `into`, except what is not remembered or is not one of the choices offered.
void ReadGameOptions(play::PlaySettings& into);
void RememberGameOptions(const play::PlaySettings& options);

// Where "Znaczenie słowa…" sends a word: "%1" stands for it (value LookupUrl).
std::wstring WordLookupUrlPattern();

}  // namespace wirdel::win32::settings
