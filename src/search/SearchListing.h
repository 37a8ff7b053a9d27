// How "Komputer" turns a finished search into the word table and the status line. The window,
// which lets events in between the words, and the command line both list through here, so the
// two cannot disagree.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "BoardSearchResult.h"
#include "LongWorkHost.h"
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

// Called with each word as it is listed and the grid row that lists it.
using ListedWordSink = std::function<void(const ListedWord& word, int row)>;

// Lists a finished search's words in order, each announced to the host and followed by one pump,
// then shows the closing status. A host that asks to stop at a pump ends the listing there, with
// no closing status: false then. `listed` learns of each word before its pump.
bool ListSearchResult(const BoardSearchResult& result, game::StringGrid& table, int& totalScore,
                      dict::LongWorkHost& host, const ListedWordSink& listed = {});

}  // namespace wirdel::search
