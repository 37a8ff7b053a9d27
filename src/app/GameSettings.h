// What the game remembers between runs: the word list the player chose, the game's options and
// the address that explains a word. The original game kept nothing; these live in QSettings under
// the desktop id, so tests point HOME (or XDG_CONFIG_HOME) at a temporary folder.
#pragma once

#include <QByteArray>
#include <QString>

#include "PlaySettings.h"

namespace wirdel::app::settings {

// The settings file, where QSettings keeps it under the desktop id. The only file read: while
// anything but a regular file stands there, nothing is read or written and the defaults hold.
QString SettingsFileName();

// The chosen list's file name as the bytes the system gave, so a name that is not valid UTF-8
// survives; empty when none is remembered.
QByteArray ChosenDictionary();
void RememberDictionary(const QByteArray& path);
void ForgetDictionary();

// "Bez nazw własnych": whether lists other than the current folder's leave proper names out; on
// unless the player turned it off.
bool LeavesOutProperNames();
void RememberLeavesOutProperNames(bool leaveOut);

// "Czas gry" and "Najkrótsze słowo" as remembered, for the next game: they replace those of
// `into`, except what is not remembered or is not one of the choices offered.
void ReadGameOptions(play::PlaySettings& into);
void RememberGameOptions(const play::PlaySettings& options);

// Where "Znaczenie słowa…" sends a word: "%1" stands for it. The player may set another
// dictionary's address in the settings file; without one, the default.
QString WordLookupUrlPattern();

}  // namespace wirdel::app::settings
