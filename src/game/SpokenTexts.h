// What a screen reader says about the window's controls, in Polish: the squares, the word being
// built, the clock and the shortcuts. Windows-1250, like every game text. Rows and columns are
// counted from 0 here and spoken from 1.
#pragma once

#include <string>
#include <vector>

#include "SquarePath.h"

namespace wirdel::game {

// "Litera Ł, wiersz 2, kolumna 3", or "Litera ukryta, …" while a pattern covers the letter, so
// a hidden letter is never given away.
std::string SquareSpokenName(const std::string& letter, bool hidden, int row, int column);

// Whether the square is part of the word being built.
std::string SquareSpokenRole(bool inWordBeingBuilt);

// The word box: "Budowane słowo: KOT", or "Budowane słowo: brak" with no word.
std::string WordBoxSpokenName(const std::string& word);

// The clock's name; its value is the time it shows.
std::string ClockSpokenName();

// A listed word's squares in the order they spell it: "Pola słowa: wiersz 1, kolumna 1; …".
std::string PathSpokenDescription(const SquarePath& path);

// A button's shortcuts ("Ctrl+N"): "Skrót: Ctrl+N", "Skróty: Ctrl+P, Pause".
std::string ShortcutsSpokenDescription(const std::vector<std::string>& keys);

}  // namespace wirdel::game
