// The states (squares taken, last square) of the completable paths spelling one text, each
// with the greatest path that reaches it, greatest first: what a walk down the text's paths
// from the top meets, one path a state. They are made only as far as they are asked for, and
// from the shorter text's states, a square further each: the texts that go on from one text
// share its states, where walks of their own would each walk its paths again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BoardPath.h"
#include "ChainCompletion.h"
#include "PathPump.h"
#include "PathStateTable.h"

namespace wirdel::search {

class SpellingStates {
 public:
  // Paths of at most this many squares compare as one number each (PathKey).
  static constexpr int LongestKeyed = 12;

  // What the states of every text share; `bestKey` is the PathKey of the best chain found so far,
  // below which no state is wanted (0 while there is none).
  struct Walk {
    const SameLetterSquares& sameLetter;
    ChainCompletion& completion;
    PathPump& pump;
    const std::uint64_t& bestKey;
  };

  // The empty text's: the empty path alone.
  explicit SpellingStates(const Walk& walk);
  // The text of `shorter` and one letter more, beginning with `head`, its greatest completable
  // path: `shorter`'s path number `from` and a square of that letter.
  SpellingStates(SpellingStates& shorter, std::size_t from, const BoardPath& head);

  // The path to state number `index`; null when there are fewer states, when it lies below the
  // best chain, or once the host has asked to stop. Valid until the next call.
  const BoardPath* At(std::size_t index);

 private:
  struct State {
    std::uint64_t key;
    BoardPath path;
  };

  bool TakeNextFurther();
  bool TakeFurther(const State& base, SquareSet squares);
  bool BelowBest(std::uint64_t key, int length) const;

  const Walk& walk_;
  SpellingStates* shorter_ = nullptr;
  SquareSet letterSquares_ = 0;
  std::vector<State> states_;
  // The shorter text's path being taken further, and its next squares of the letter not tried.
  std::size_t from_ = 0;
  PathStateTable met_;
  bool ended_ = false;
};

// A path's first squares, at most SpellingStates::LongestKeyed of them, as one number, the
// first square highest: paths compare as their keys.
std::uint64_t PathKey(const BoardPath& path);

}  // namespace wirdel::search
