// The word being built on the board from clicks and typed letters. Clicked
// squares are fixed; typed letters may lie on several paths, so the word keeps
// the letters and shows the first path that spells them, which a later letter
// may move to another path.
#pragma once

#include <string>

#include "BoardLetters.h"
#include "SquarePath.h"

namespace wirdel::game {

class TypedWord {
 public:
  // Back to no word: no squares, no letters.
  void Clear();

  // A square the click rule accepted: the shown path becomes fixed and the
  // square is added to it.
  void AddClickedSquare(int square);

  // Adds a letter in either case when some path can take it: each square next
  // to the one before and none used twice in the word. False, and nothing
  // changes, when none can.
  bool TypeLetter(char letter, const BoardLetters& letters);

  // Takes back the last letter, typed or clicked, and works out the shown path
  // again.
  void TakeBackLetter(const BoardLetters& letters);

  // The fixed squares, then the first path in square order for the typed letters.
  const SquarePath& Shown() const { return shown_; }
  std::string Text(const BoardLetters& letters) const;

 private:
  SquarePath fixed_;
  std::string typed_;  // upper case
  SquarePath shown_;
};

}  // namespace wirdel::game
