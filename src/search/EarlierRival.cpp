#include "EarlierRival.h"

namespace wirdel::search {

namespace {

// Few boards need more than a handful of steps to find a rival; those with only
// two or three letters would otherwise spend most of their time here. A rival is
// as long as the path, so the budgets grow with it: with a fixed one, rivals of
// long paths went unfound, and a board with a cluster of one letter took up to
// two seconds at lengths around 20. A twin walk grows by a step a square only:
// on a board of one letter every twin found sends the last-chain walk on to the
// next path, and a larger budget made length 25 take seconds there.
int TwinStepBudget(int length) {
  return 48 + length;
}

int SwapStepBudget(int length) {
  return 48 + 16 * length;
}

// Looks for a path spelling the text of `original`'s first `length` squares,
// smaller than them, over exactly a given set of squares, ending on one of a
// given set of ends. Gives up after `stepBudget` steps.
class CoverWalk {
 public:
  CoverWalk(const BoardPath& original, int length, const SameLetterSquares& sameLetter,
            int stepBudget)
      : original_(original), length_(length), sameLetter_(sameLetter), stepBudget_(stepBudget) {}

  bool Finds(SquareSet squares, SquareSet ends) {
    squares_ = squares;
    ends_ = ends;
    return Extend(true);
  }

  bool GaveUp() const { return steps_ > stepBudget_; }

 private:
  // Only an exact cover will do, so squares left outside the walk's reach end it.
  bool Extend(bool onOriginal) {
    if (++steps_ > stepBudget_) return false;
    const int at = path_.length;
    if (at == length_) return !onOriginal;
    const SquareSet left = squares_ & ~path_.visited;
    const int wanted = original_.squares[at];
    // Squares of the original's letter there, and while on the original none above its square.
    SquareSet next = (at == 0 ? left : Neighbours(path_.End()) & left) & sameLetter_[wanted];
    if (at == length_ - 1) next &= ends_;
    if (onOriginal) next &= (SquareBit(wanted) << 1) - 1;
    for (; next != 0 && !GaveUp(); next &= next - 1) {
      const int square = LowestSquare(next);
      const SquareSet rest = left & ~SquareBit(square);
      if (ReachableSquares(rest, Neighbours(square)) != rest) continue;
      path_.Push(square);
      if (Extend(onOriginal && square == wanted)) return true;
      path_.Pop();
    }
    return false;
  }

  const BoardPath& original_;
  const int length_;
  const SameLetterSquares& sameLetter_;
  const int stepBudget_;
  SquareSet squares_ = 0;
  SquareSet ends_ = 0;
  int steps_ = 0;
  BoardPath path_;
};

// A twin comes to the last square from another square with the same letter as
// the one the path comes from: coming from that same square, its beginning would
// be an earlier twin of the path's beginning, which the search has ruled out or
// given up on.
bool HasEarlierTwin(const BoardPath& path, const SameLetterSquares& sameLetter) {
  const int last = path.End();
  const int before = path.squares[path.length - 2];
  const SquareSet previous = path.visited & ~SquareBit(last);
  const SquareSet ends = Neighbours(last) & previous & sameLetter[before] & ~SquareBit(before);
  return ends != 0 && CoverWalk(path, path.length - 1, sameLetter, TwinStepBudget(path.length - 1))
                          .Finds(previous, ends);
}

// A rival may use one of the path's free squares in place of one of its own with
// the same letter, ending where the path ends. When every free neighbour of the
// square it takes is a neighbour of the square it leaves free, whatever follows
// the path can follow the rival too, through the square left free.
bool HasEarlierSwap(const BoardPath& path, const SameLetterSquares& sameLetter) {
  const int last = path.End();
  const SquareSet free = AllSquares & ~path.visited;
  CoverWalk walk(path, path.length, sameLetter, SwapStepBudget(path.length));
  for (SquareSet own = path.visited & ~SquareBit(last); own != 0; own &= own - 1) {
    const int left = LowestSquare(own);
    for (SquareSet others = free & sameLetter[left]; others != 0 && !walk.GaveUp();
         others &= others - 1) {
      const int taken = LowestSquare(others);
      const SquareSet around = Neighbours(taken) & ((free & ~SquareBit(taken)) | SquareBit(last));
      if ((around & ~Neighbours(left)) == 0 &&
          walk.Finds((path.visited & ~SquareBit(left)) | SquareBit(taken), SquareBit(last)))
        return true;
    }
  }
  return false;
}

}  // namespace

bool HasEarlierRival(const BoardPath& path, const SameLetterSquares& sameLetter) {
  return path.length >= 2 && (HasEarlierTwin(path, sameLetter) || HasEarlierSwap(path, sameLetter));
}

}  // namespace wirdel::search
