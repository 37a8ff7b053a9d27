// How "Komputer" turns a finished search into the word table and the status line. The window,
// which lets events in between the words, and the command line both list through here, so the
// two cannot disagree.
#pragma once

#include <optional>
#include <string>

#include "BoardSearchResult.h"
#include "StringGrid.h"

namespace wirdel::search {

// Lists a word the computer found as a player's word is scored: a row with its length in
// points, and the total grown by as much. Returns the status text that announces it.
std::string ListFoundWord(const std::string& word, game::StringGrid& table, int& totalScore);

// Leaves out of a finished search the words shorter than the shortest word, and the last
// candidate too when it is one: a text that short is no candidate, so its message would tell of a
// word that cannot count. The status line then keeps what the listing showed last.
void LeaveOutShortWords(BoardSearchResult& result, int shortestWord);

// The status text a finished search ends with: the last candidate's dictionary message. None
// on a board with no chain that long, where the last progress text stays.
std::optional<std::string> ClosingSearchStatus(const BoardSearchResult& result);

}  // namespace wirdel::search
