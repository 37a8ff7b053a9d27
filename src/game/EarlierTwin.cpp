#include "EarlierTwin.h"

namespace {

// Few boards need more than a handful of steps to find a twin; those with only
// two or three letters would otherwise spend most of their time here.
constexpr int StepBudget = 24;

// Looks for a path over exactly the squares of `original`'s first `length`
// squares, spelling the same text, ending on `end`, smaller than the original.
class TwinWalk {
 public:
  TwinWalk(const BoardPath& original, int length, const SquareLetters& letters, int& budget)
      : original_(original), length_(length), letters_(letters), budget_(budget) {
    for (int i = 0; i < length; ++i) squares_ |= SquareBit(original.squares[i]);
  }

  bool Finds(int end) {
    end_ = end;
    return Extend(true);
  }

 private:
  // Only an exact cover can be a twin, so squares left outside the walk's reach end it.
  bool Extend(bool onOriginal) {
    if (--budget_ < 0) return false;
    const int at = path_.length;
    if (at == length_) return !onOriginal;
    const SquareSet left = squares_ & ~path_.visited;
    SquareSet next = at == 0 ? left : Neighbours(path_.End()) & left;
    for (; next != 0; next &= next - 1) {
      const int square = LowestSquare(next);
      const int wanted = original_.squares[at];
      if (onOriginal && square > wanted) break;
      if (letters_[square] != letters_[wanted] || (square == end_) != (at == length_ - 1)) continue;
      const SquareSet rest = left & ~SquareBit(square);
      if (ReachableSquares(rest, Neighbours(square)) != rest) continue;
      path_.Push(square);
      if (Extend(onOriginal && square == wanted)) return true;
      path_.Pop();
      if (budget_ < 0) return false;
    }
    return false;
  }

  const BoardPath& original_;
  const int length_;
  const SquareLetters& letters_;
  int& budget_;
  SquareSet squares_ = 0;
  int end_ = 0;
  BoardPath path_;
};

}  // namespace

bool HasEarlierTwin(const BoardPath& path, const SquareLetters& letters) {
  if (path.length < 2) return false;
  // A twin comes to the last square from another square with the same letter as
  // the one the path comes from: coming from that same square, its beginning would
  // be an earlier twin of the path's beginning.
  const int last = path.End();
  const int before = path.squares[path.length - 2];
  const SquareSet previous = path.visited & ~SquareBit(last);
  int budget = StepBudget;
  TwinWalk walk(path, path.length - 1, letters, budget);
  for (SquareSet ends = Neighbours(last) & previous; ends != 0; ends &= ends - 1) {
    const int end = LowestSquare(ends);
    if (end != before && letters[end] == letters[before] && walk.Finds(end)) return true;
    if (budget < 0) return false;
  }
  return false;
}
