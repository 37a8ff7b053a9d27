// Whether a path has an earlier rival: a lexicographically smaller path spelling
// the same text that can grow into every continuation this one can. Such a path
// never begins the first chain of a text, so the search may skip it. Two kinds are
// looked for: twins, over the same squares to the same end, and paths that use
// another square of the same letter in place of one of this path's, when that
// square's free neighbours are all neighbours of the one it replaces.
#pragma once

#include "BoardPath.h"

namespace wirdel::search {

// Gives up after a short search and then answers false: callers use a rival only
// to skip work.
bool HasEarlierRival(const BoardPath& path, const SameLetterSquares& sameLetter);

}  // namespace wirdel::search
