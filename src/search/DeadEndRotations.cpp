#include "DeadEndRotations.h"

#include <algorithm>
#include <array>

#include "GreedyMoves.h"
#include "NeighbourCounts.h"

namespace wirdel::search {

namespace {

// Nearly every dead end that rotations mend takes four or fewer; past them, the dead end is left
// to the full search. Where the chain must take every free square, that search proves each of
// its states with a proof that the squares left can all be gone through, and more rotations pay.
constexpr int MostRotations = 4;
constexpr int MostRotationsTakingEverySquare = 9;

SquareSet SquaresOf(const std::int8_t* squares, int count) {
  SquareSet set = 0;
  for (int at = 0; at < count; ++at) set |= SquareBit(squares[at]);
  return set;
}

class Mending {
 public:
  Mending(const BoardPath& path, int remaining, std::int8_t* tail, int taken)
      : start_(path.End()),
        end_(taken != 0 ? tail[taken - 1] : path.End()),
        remaining_(remaining - taken),
        taken_(taken),
        pathBefore_(path.visited & ~SquareBit(path.End())),
        free_(AllSquares & ~path.visited & ~SquaresOf(tail, taken)),
        onward_(free_),
        mostRotations_(SquaresIn(free_) == remaining_ ? MostRotationsTakingEverySquare
                                                      : MostRotations),
        tail_(tail) {
    place_[start_] = -1;
    for (int at = 0; at < taken; ++at) place_[tail[at]] = static_cast<std::int8_t>(at);
  }

  std::optional<SquareSet> Mend() {
    // The pivot of the last rotation would only turn it back.
    int lastPivot = start_;
    for (int rotations = 0;; ++rotations) {
      WalkOn();
      if (remaining_ == 0)
        return free_ | SquareBit(tail_[taken_ - 1]) | SquareBit(tail_[taken_ - 2]);
      const SquareSet pivots = Pivots() & ~(rotations != 0 ? SquareBit(lastPivot) : 0);
      if (rotations == mostRotations_ || pivots == 0) return std::nullopt;
      lastPivot = PivotToTry(pivots);
      TurnRoundAfter(lastPivot);
    }
  }

 private:
  void WalkOn() {
    for (SquareSet moves; remaining_ > 0 && (moves = Neighbours(end_) & free_) != 0; --remaining_) {
      end_ = MostUrgentMove(moves, onward_);
      place_[end_] = static_cast<std::int8_t>(taken_);
      tail_[taken_++] = static_cast<std::int8_t>(end_);
      free_ &= ~SquareBit(end_);
      onward_.Remove(end_);
    }
  }

  // The squares the end may be joined to: the walk's own and the path's end, but the square
  // before the end, to which it is joined already.
  SquareSet Pivots() const {
    const int before = taken_ >= 2 ? tail_[taken_ - 2] : start_;
    return Neighbours(end_) & ~free_ & ~pathBefore_ & ~SquareBit(before);
  }

  // Joined to a pivot, the end takes the place of the square after it, which becomes the new
  // end: a pivot whose new end can go on before one whose cannot, and of those the earliest on
  // the walk, which turns the longest piece round and so moves the end the furthest.
  int PivotToTry(SquareSet pivots) const {
    int pivotToTry = -1;
    int lowestRank = 2 * game::SquareCount;
    for (SquareSet rest = pivots; rest != 0; rest &= rest - 1) {
      const int pivot = LowestSquare(rest);
      const bool goesOn = (Neighbours(tail_[place_[pivot] + 1]) & free_) != 0;
      const int rank = (goesOn ? 0 : game::SquareCount) + place_[pivot];
      if (rank < lowestRank) {
        lowestRank = rank;
        pivotToTry = pivot;
      }
    }
    return pivotToTry;
  }

  void TurnRoundAfter(int pivot) {
    const int from = place_[pivot] + 1;
    std::reverse(tail_ + from, tail_ + taken_);
    for (int at = from; at < taken_; ++at) place_[tail_[at]] = static_cast<std::int8_t>(at);
    end_ = tail_[taken_ - 1];
  }

  int start_;
  int end_;
  int remaining_;
  int taken_;
  // The path's squares before its end, which stay as they are.
  SquareSet pathBefore_;
  SquareSet free_;
  // Made once, from the squares free at the dead end: the counts cost a tree of adders.
  NeighbourCounts onward_;
  int mostRotations_;
  std::int8_t* tail_;
  // Where each of the walk's squares stands in `tail_`; the path's end stands just before it.
  std::array<std::int8_t, game::SquareCount> place_{};
};

}  // namespace

std::optional<SquareSet> MendDeadEnd(const BoardPath& path, int remaining, std::int8_t* tail,
                                     int taken) {
  return Mending(path, remaining, tail, taken).Mend();
}

}  // namespace wirdel::search
