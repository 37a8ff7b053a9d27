/*
 * Builds Polish status texts around a word, with the non-ASCII letters written as Windows-1250
 * byte escapes.
 */
#include "GameMessages.h"

namespace wirdel::game {

namespace {

std::string Quoted(const std::string& word) {
  return "\"" + word + "\"";
}

}  // namespace

std::string CheckingWordMessage(const std::string& word) {
  return "Sprawdzam s\xB3owo: " + word;
}

std::string WordFoundMessage(const std::string& word, int points) {
  return "S\xB3owo " + Quoted(word) + " otrzymuje " + std::to_string(points) + " punkty";
}

std::string WordNotFoundMessage(const std::string& word) {
  return "S\xB3owa " + Quoted(word) + " nie ma w s\xB3owniku.";
}

std::string WordAlreadyListedMessage(const std::string& word) {
  // The literal is split after \x9C because a hex escape takes in every hex digit that follows,
  // and c is one.
  return "S\xB3owo " + Quoted(word) +
         " ju\xBF jest na li\x9C"
         "cie.";
}

std::string WordTooShortMessage(const std::string& word) {
  return "S\xB3owo " + Quoted(word) + " jest za kr\xF3tkie.";
}

std::string WordCheckedMessage(const std::string& word, bool found) {
  // The size counts letters because Windows-1250 gives each one byte.
  return found ? WordFoundMessage(word, static_cast<int>(word.size())) : WordNotFoundMessage(word);
}

}  // namespace wirdel::game
