// The lexicographically first path that spells a text and can grow into a chain:
// where the game's search first meets that text as the beginning of a chain.
#pragma once

#include <optional>
#include <string_view>

#include "BoardPath.h"
#include "ChainCompletion.h"

namespace wirdel::search {

// Only paths whose first floor.length squares do not come before the floor's are
// considered; an empty floor admits every path.
std::optional<BoardPath> FirstSpellingPath(std::string_view text, const BoardPath& floor,
                                           const SquareLetters& letters,
                                           ChainCompletion& completion);

}  // namespace wirdel::search
