// The last chain whose text no earlier chain spells, as LastNewChain finds it, for
// chains that take all or nearly all of the board. Such chains leave few states
// (squares taken, last square) from which a path can still grow into one, so each
// text keeps all of its states, each with the first path that reaches it, in walk
// order: a text's first chain goes through the first of them that can spell the
// rest. A state that an earlier one can stand in for is dropped (the same state met
// again, a swap of one square for another of the same letter, the same squares ending on
// a square next to every free square the end is next to, or any state after the first
// once the squares left hold a single letter); below the best chain found so far,
// where only what the states spell together counts, a state that a later one can stand
// in for goes too. A text whose last state falls below the best chain is dropped with
// all its continuations. A longer text's states come a step each from the shorter one's,
// so no path is walked twice, where LastNewChain walks down each text's paths
// afresh and proves rivals by search. On shorter chains the states of a text run
// to the tens of thousands, and LastNewChain's walk, which stops as soon as it has
// what it needs, is far quicker.
#pragma once

#include <optional>
#include <vector>

#include "BoardPath.h"
#include "ChainCompletion.h"
#include "LongWorkHost.h"
#include "PathPump.h"
#include "PathStateTable.h"

namespace wirdel::search {

class LastNewLongChain {
 public:
  // completion.ChainLength() must be 1..25.
  LastNewLongChain(const SquareLetters& letters, ChainCompletion& completion,
                   dict::LongWorkHost& host);

  // None when the host asked to stop.
  std::optional<BoardPath> Find();

 private:
  // The first path to each state of a text, in walk order.
  using Spellings = std::vector<BoardPath>;
  struct Continuation;

  void VisitText(int length, const Spellings& spellings);
  std::vector<Continuation> Continuations(const Spellings& spellings);
  bool OneLetterLeft(SquareSet visited) const;
  void PrefetchSteps(const BoardPath& shorter) const;
  bool HasRival(const BoardPath& path, const PathStateTable& states) const;
  void DropRivalsBelowBest(Spellings& spellings) const;
  bool BelowBest(const BoardPath& path) const;

  const SquareLetters& letters_;
  const SameLetterSquares sameLetter_;
  ChainCompletion& completion_;
  PathPump pump_;
  const int chainLength_;
  std::optional<BoardPath> best_;
};

}  // namespace wirdel::search
