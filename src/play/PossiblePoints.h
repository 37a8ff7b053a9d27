// The points a board held for a finished game's record: the total "Komputer" would give on a
// fresh table at that maximum length, with the list lookups use. Through the same search and
// listing "Komputer" runs, so the two cannot disagree, but as short work: no status text, no
// pump, no stop, nothing listed in the game's table.
#pragma once

#include "BoardLetters.h"
#include "WordList.h"

namespace wirdel::play {

int PossiblePoints(const game::BoardLetters& letters, int maxWordLength,
                   const dict::WordList& dictionary);

}  // namespace wirdel::play
