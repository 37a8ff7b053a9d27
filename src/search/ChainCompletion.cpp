#include "ChainCompletion.h"

#include "DeadEndRotations.h"
#include "EmptyBoardWalks.h"
#include "GreedyMoves.h"
#include "NeighbourCounts.h"

namespace wirdel::search {

namespace {

// A copy made from a temporary: no call has seen its address, so the compiler may keep it in
// registers across calls.
template <class T>
T Copied(const T& value) {
  return value;
}

// One walk by the most urgent moves, never a step back: it proves most completable paths at once.
// Each square it takes but the last two, which are certain, goes to `take`. Asking the empty
// board's walks, it asks at every second step whether the rest lies along one of them. Inline
// where it is asked for: the walk of the listing order's checks runs in their loop.
template <bool AsksEmptyBoardWalks, class Take>
[[gnu::always_inline]] inline bool GreedyWalkLasts(SquareSet visited, int end, int remaining,
                                                   Take take) {
  SquareSet free = AllSquares & ~visited;
  // Asking, the counts stay in registers across the calls to the empty board's walks.
  NeighbourCounts onward =
      AsksEmptyBoardWalks ? Copied(NeighbourCounts(free)) : NeighbourCounts(free);
  for (; remaining > 0; --remaining) {
    const SquareSet moves = UsefulMoves(end, free, onward, remaining);
    if (moves == 0) return false;
    // A useful move with two squares to go has a free square beyond it: the rest is certain.
    if (remaining <= 2) return true;
    end = MostUrgentMove(moves, onward);
    take(end);
    free &= ~SquareBit(end);
    onward.Remove(end);
    if constexpr (AsksEmptyBoardWalks) {
      if (remaining % 2 == 0 && FollowsEmptyBoardWalk(AllSquares & ~free, end, remaining - 1))
        return true;
    }
  }
  return true;
}

// The greedy walk where none of its squares is kept. Once it has left the path's crowded
// beginning, the rest mostly lies along a walk made on the empty board, which saves the steps
// left; but a walk toward a short chain is over in a few steps anyway, and a chain that leaves
// fewer than three free squares off it hardly ever lies along one.
constexpr int ShortestChainAskingEmptyBoard = 10;
constexpr int LongestChainAskingEmptyBoard = game::SquareCount - 3;
[[gnu::always_inline]] inline bool GreedyWalkReaches(SquareSet visited, int end, int remaining,
                                                     int chainLength) {
  const auto takeNothing = [](int) {};
  if (chainLength < ShortestChainAskingEmptyBoard || chainLength > LongestChainAskingEmptyBoard)
    return GreedyWalkLasts<false>(visited, end, remaining, takeNothing);
  return GreedyWalkLasts<true>(visited, end, remaining, takeNothing);
}
// The same out of line, for the proofs, which it would otherwise cost the registers it saves.
[[gnu::noinline]] bool GreedyWalkReachesApart(SquareSet visited, int end, int remaining,
                                              int chainLength) {
  return GreedyWalkReaches(visited, end, remaining, chainLength);
}

SquareSet LowestOf(SquareSet squares) {
  return squares & (0u - squares);
}

// The part of `within` that `seed` hangs together with, or none when it hangs together with all of
// `around`: grown only until it reaches them, which for squares close together mostly takes a
// step or two, where a whole part takes as many steps as it is wide.
SquareSet PartCutOff(SquareSet within, SquareSet seed, SquareSet around) {
  SquareSet reached = seed;
  while ((reached & around) != around) {
    const SquareSet grown = WithSquaresAround(reached) & within;
    if (grown == reached) return reached;
    reached = grown;
  }
  return 0;
}

// The chain goes through all but `spare` squares of the region, starting next to `end`. Take a
// square that splits the region into parts, and call a part too large to leave out a large one:
// the chain passes the square once, from the part it starts in to one other part, so two large
// parts must be those, the one it does not start in holding its last square, and three large
// parts cannot all be gone through. `lastSquares` are the squares that may still be the last.
// In a region that hangs together every part holds a square next to the splitting one: a part is
// grown from those left until it reaches them all, and what is left then is the last part, with
// no fill of its own; most squares that may split do not, and are told at once.
bool CannotGoThrough(SquareSet region, int end, int spare, SquareSet lastSquares) {
  const SquareSet starts = Neighbours(end) & region;
  // The region is what the squares next to the end reach: it falls apart when they do. The chain
  // keeps to one part and leaves the others out, which only squares to spare may be.
  if (const SquareSet firstPart = PartCutOff(region, LowestOf(starts), starts)) {
    const SquareSet others = region & ~firstPart;
    const int firstSize = SquaresIn(firstPart);
    const int othersSize = SquaresIn(others);
    if (firstSize > spare && othersSize > spare) return true;
    if (firstSize > spare)
      return CannotGoThrough(firstPart, end, spare - othersSize, lastSquares & firstPart);
    if (othersSize > spare)
      return CannotGoThrough(others, end, spare - firstSize, lastSquares & others);
    return false;
  }
  for (SquareSet splits = SquaresThatMaySplit(region); splits != 0; splits &= splits - 1) {
    const SquareSet split = LowestOf(splits);
    SquareSet rest = region & ~split;
    SquareSet around = Neighbours(LowestSquare(split)) & rest;
    SquareSet part = PartCutOff(rest, LowestOf(around), around);
    if (part == 0) continue;
    SquareSet large[2];
    int largeCount = 0;
    for (;;) {
      if (SquaresIn(part) > spare) {
        if (largeCount == 2) return true;
        large[largeCount++] = part;
      }
      rest &= ~part;
      around &= ~part;
      if (rest == 0) break;
      part = PartCutOff(rest, LowestOf(around), around);
      if (part == 0) part = rest;
    }
    if (largeCount < 2) continue;
    const bool startsInFirst = (large[0] & starts) != 0;
    const bool startsInSecond = (large[1] & starts) != 0;
    if (!startsInFirst && !startsInSecond) return true;
    if (startsInFirst != startsInSecond) lastSquares &= startsInFirst ? large[1] : large[0];
    if (lastSquares == 0) return true;
  }
  return false;
}

// Too few free squares within reach; or, with at most `mostSpare` squares to spare, more squares
// that could only end the chain or be left out than there are such places (a square with fewer
// than two neighbours among the rest can be neither entered nor left on the way), or parts that
// cannot all be gone through. Inside the search, with more than one to spare these hardly ever
// rule a state out; below `shortestToProve` squares to go they are not tried. Inline in the
// search's every step, though the start of a search asks it too.
constexpr int SearchedSpare = 1;
// Before a mending, which costs many times the proofs, they are tried whatever the spare and
// however few squares are left to go.
constexpr int AnySpare = game::SquareCount;
constexpr int AnyRemaining = 0;
[[gnu::always_inline]] inline bool Hopeless(SquareSet visited, int end, int remaining,
                                            int shortestToProve, int mostSpare) {
  const SquareSet region = ReachableSquares(AllSquares & ~visited, Neighbours(end));
  const int room = SquaresIn(region);
  if (room < remaining) return true;
  const int spare = room - remaining;
  if (spare > mostSpare || remaining < shortestToProve) return false;
  const SquareSet deadEnds = region & ~SquaresWithTwoNeighboursIn(region | SquareBit(end));
  const int deadEndCount = SquaresIn(deadEnds);
  if (deadEndCount > spare + 1) return true;
  return CannotGoThrough(region, end, spare, spare == 0 && deadEndCount != 0 ? deadEnds : region);
}

}  // namespace

bool ChainCompletion::CanComplete(const BoardPath& path) {
  const SquareSet visited = path.visited;
  const int end = path.End();
  const int remaining = chainLength_ - path.length;
  if (remaining <= 0) return remaining == 0;
  // One or two squares to go, the answer is at hand: a free square next to the end, and for
  // two, one that has a free square next to it in turn. Words a square or two short of short
  // chains ask this most.
  if (remaining <= 2) {
    const SquareSet free = AllSquares & ~visited;
    const SquareSet next = Neighbours(end) & free;
    return (remaining == 1 ? next : next & SquaresAround(free)) != 0;
  }
  // A chain of the whole board must take every free square, which a walk made without the path
  // hardly ever does: there the test only costs.
  if (chainLength_ < game::SquareCount && FollowsEmptyBoardWalk(visited, end, remaining))
    return true;
  return Proves(path);
}

bool ChainCompletion::Proves(const BoardPath& path) {
  const SquareSet visited = path.visited;
  const int end = path.End();
  const int remaining = chainLength_ - path.length;
  if (WalksFirst()) {
    if (GreedyWalkReachesApart(visited, end, remaining, chainLength_)) return true;
    return ProvesPastWalks(path);
  }
  if (const auto known = KnownOrWitnessed(path)) return *known;
  if (Witnessed() ? KeptGreedyChain(path)
                  : GreedyWalkReachesApart(visited, end, remaining, chainLength_)) {
    memo_.Store(visited, end, true);
    return true;
  }
  if (Witnessed() && chainLength_ >= MendedChain) return MendedOrSearched(path);
  return SearchKeepingChain(path);
}

// Where the greedy walk nearly always finds a chain at once and no chain is kept, it goes before
// the table, which would only fill with its answers; but boards of few letters ask about
// millions of states that cannot grow, which the table answers at once.
bool ChainCompletion::WalksFirst() const {
  return chainLength_ <= ShortChain ||
         (chainLength_ < WitnessedChain && shortestToProve_ == ShortestToProve);
}

bool ChainCompletion::ProvesPastWalks(const BoardPath& path) {
  if (const auto known = KnownOrWitnessed(path)) return *known;
  if (!Witnessed() || chainLength_ < MendedChain) return SearchKeepingChain(path);
  // Walked again, the greedy walk leaves the dead end that the mending starts from: the paths
  // asked here are mostly completable ones it missed, which the full search takes long over.
  return KeptGreedyChain(path) || MendedOrSearched(path);
}

// Shorter chains leave squares off the chain that it seldom takes in, and the walks made on the
// empty board vouch for most of their paths anyway; boards of few letters ask state by state,
// text by text, not in walk order, and there it seldom bends.
bool ChainCompletion::Witnessed() const {
  return KeepsChains();
}

// The table's answer, or the last chain found, bent to begin with the path, vouching for it in
// a few steps.
std::optional<bool> ChainCompletion::KnownOrWitnessed(const BoardPath& path) {
  if (const auto known = memo_.Find(path.visited, path.End())) return known;
  if (Witnessed() && witness_.BendTo(path)) {
    memo_.Store(path.visited, path.End(), true);
    return true;
  }
  return std::nullopt;
}

// The full search, its chain kept as the witness when it finds one whole. Its callers have asked
// the table already, and leave more than two squares to go.
bool ChainCompletion::SearchKeepingChain(const BoardPath& path) {
  const SquareSet visited = path.visited;
  const int end = path.End();
  const int remaining = chainLength_ - path.length;
  const bool completable =
      !Hopeless(visited, end, remaining, shortestToProve_, SearchedSpare) &&
      TryMoves(visited, end, remaining, NeighbourCounts(AllSquares & ~visited));
  memo_.Store(visited, end, completable);
  return KeepSearchedChain(path, completable);
}

bool ChainCompletion::KeepSearchedChain(const BoardPath& path, bool completable) {
  if (Witnessed() && completable && restWhole_)
    witness_.Hold(path, rest_.data() + path.length, restLeft_);
  return completable;
}

// The greedy walk, its chain kept as the witness when it finds one, and how far it got when not.
bool ChainCompletion::KeptGreedyChain(const BoardPath& path) {
  std::int8_t* const first = rest_.data() + path.length;
  std::int8_t* rest = first;
  SquareSet left = AllSquares & ~path.visited;
  const auto take = [&](int square) {
    *rest++ = static_cast<std::int8_t>(square);
    left &= ~SquareBit(square);
  };
  const bool reached =
      GreedyWalkLasts<false>(path.visited, path.End(), chainLength_ - path.length, take);
  walked_ = static_cast<int>(rest - first);
  if (reached) witness_.Hold(path, first, left);
  return reached;
}

// After a greedy walk that got stuck: no chain when the path is plainly hopeless, which is not
// worth mending; else a chain its dead end mends into, or failing that the full search, which
// starts from the moves, as the table and the proofs of hopelessness have had their say.
bool ChainCompletion::MendedOrSearched(const BoardPath& path) {
  const SquareSet visited = path.visited;
  const int end = path.End();
  const int remaining = chainLength_ - path.length;
  std::int8_t* const rest = rest_.data() + path.length;
  bool completable = false;
  if (!Hopeless(visited, end, remaining, AnyRemaining, AnySpare)) {
    if (const std::optional<SquareSet> left = MendDeadEnd(path, remaining, rest, walked_)) {
      memo_.Store(visited, end, true);
      witness_.Hold(path, rest, *left);
      return true;
    }
    completable = TryMoves(visited, end, remaining, NeighbourCounts(AllSquares & ~visited));
  }
  memo_.Store(visited, end, completable);
  return KeepSearchedChain(path, completable);
}

// `onward` counts the neighbours each square has among the free squares.
bool ChainCompletion::Search(SquareSet visited, int end, int remaining,
                             const NeighbourCounts& onward) {
  // With one or two squares to go, any useful move finishes the chain: no table needed.
  const SquareSet free = AllSquares & ~visited;
  if (remaining <= 2) {
    restWhole_ = true;
    restLeft_ = free;
    return UsefulMoves(end, free, onward, remaining) != 0;
  }
  if (const auto known = memo_.Find(visited, end)) {
    restWhole_ = false;
    return *known;
  }
  const bool completable = !Hopeless(visited, end, remaining, shortestToProve_, SearchedSpare) &&
                           TryMoves(visited, end, remaining, onward);
  memo_.Store(visited, end, completable);
  return completable;
}

// The moves of a state neither the table nor the proofs of hopelessness answer, most urgent
// first. Inline in both places, the search's every step and the start of a search after a
// failed mending, where a call would cost every step.
[[gnu::always_inline]] inline bool ChainCompletion::TryMoves(SquareSet visited, int end,
                                                             int remaining,
                                                             const NeighbourCounts& onward) {
  const SquareSet free = AllSquares & ~visited;
  for (SquareSet moves = UsefulMoves(end, free, onward, remaining); moves != 0;) {
    const int move = MostUrgentMove(moves, onward);
    moves &= ~SquareBit(move);
    NeighbourCounts further = onward;
    further.Remove(move);
    const bool completable = Search(visited | SquareBit(move), move, remaining - 1, further);
    rest_[chainLength_ - remaining] = static_cast<std::int8_t>(move);
    if (completable) return true;
  }
  return false;
}

// Square by square, the lowest next square that still leaves a chain: one proof a step, each
// answer remembered, and never a step back.
void ChainCompletion::CompleteFirst(BoardPath& path) {
  while (path.length < chainLength_) {
    for (SquareSet next = Neighbours(path.End()) & ~path.visited;; next &= next - 1) {
      path.Push(LowestSquare(next));
      if (CanComplete(path)) break;
      path.Pop();
    }
  }
}

// Any lower square that leaves a chain answers no, whichever it is, so every lower square is
// first tried by the walks that prove most chains at once, and only then by the full proof: a
// square the full proof would have to search is often followed by one a walk proves.
bool ChainCompletion::FirstChainGoesThrough(const BoardPath& path, const BoardPath& longer) {
  auto anyLowerSquare = [&](auto&& leavesChain) {
    BoardPath step = path;
    for (int at = path.length; at < longer.length; ++at) {
      const int taken = longer.squares[at];
      for (SquareSet lower = Neighbours(step.End()) & ~step.visited & (SquareBit(taken) - 1);
           lower != 0; lower &= lower - 1) {
        step.Push(LowestSquare(lower));
        const bool completable = leavesChain(step);
        step.Pop();
        if (completable) return true;
      }
      step.Push(taken);
    }
    return false;
  };
  auto walkProves = [&](const BoardPath& step) {
    const int remaining = chainLength_ - step.length;
    if (remaining <= 2) return CanComplete(step);
    if (chainLength_ < game::SquareCount &&
        FollowsEmptyBoardWalk(step.visited, step.End(), remaining))
      return true;
    if (const auto known = memo_.Find(step.visited, step.End())) return *known;
    return GreedyWalkReaches(step.visited, step.End(), remaining, chainLength_);
  };
  if (anyLowerSquare(walkProves)) return false;
  // The walks have failed every square: what is left of CanComplete is the proof past them.
  return !anyLowerSquare([&](const BoardPath& step) {
    return chainLength_ - step.length > 2 && ProvesPastWalks(step);
  });
}

}  // namespace wirdel::search
