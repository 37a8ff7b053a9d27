// Whether a path has an earlier twin: a lexicographically smaller path over the
// same squares, ending on the same square, spelling the same text. Whatever the
// path grows into, its twin grows into first, so the path can never begin a chain
// that is the first to spell its text.
#pragma once

#include "BoardPath.h"

// Assumes the path without its last square has no earlier twin. Gives up after a
// short search and then answers false: callers use a twin only to skip work.
bool HasEarlierTwin(const BoardPath& path, const SquareLetters& letters);
