// The status-line messages about one word, shared by the player's words and
// the computer's. Windows-1250 text.
#pragma once

#include <string>

namespace wirdel::game {

std::string CheckingWordMessage(const std::string& word);
std::string WordFoundMessage(const std::string& word, int points);
std::string WordNotFoundMessage(const std::string& word);
std::string WordAlreadyListedMessage(const std::string& word);
// A word shorter than the game's shortest word.
std::string WordTooShortMessage(const std::string& word);

// The message a looked-up word ends with, found or not.
std::string WordCheckedMessage(const std::string& word, bool found);

}  // namespace wirdel::game
