// What the windows say of the game's options, in Polish (Windows-1250): the names of the menu's
// entries, the summary the clock's tooltip shows and the length box's note. Here, so that the Qt
// and the Win32 window say the same.
#pragma once

#include <optional>
#include <string>

#include "PlaySettings.h"

namespace wirdel::play {

// "3 minuty", "5 minut", "bez limitu".
std::string GameLengthName(std::optional<int> gameSeconds);
// "1 litera", "3 litery".
std::string LettersName(int count);
// "Czas gry: 5 minut; najkrótsze słowo: 1 litera; bez nazw własnych."
std::string OptionsSummary(const PlaySettings& options, bool leaveOutProperNames);
// What the length box says when the shortest word is longer than its length; none otherwise.
std::optional<std::string> NothingToFindNote(int shortestWord, int maxWordLength);

}  // namespace wirdel::play
