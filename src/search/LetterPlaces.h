// A quick proof that no path spells a text: the places of one letter in the text must take
// distinct squares of that letter, each two no further apart in king's moves than their places
// in the text. On a board with a handful of squares of a letter, texts that repeat it closely
// often cannot be spelt at all, which a walk proves only by trying every path of the text's
// beginning.
#pragma once

#include <string_view>

#include "BoardSquares.h"

namespace wirdel::search {

// False only when the places of `letter` in `text` cannot take distinct squares of `squares`
// (the board's squares of that letter) at such distances; gives up after a short search and
// answers true.
bool LetterPlacesFit(std::string_view text, char letter, SquareSet squares);

}  // namespace wirdel::search
