#include "SpellingStates.h"

namespace wirdel::search {

namespace {

SquareSet NextSquares(const BoardPath& path) {
  return path.length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
}

}  // namespace

SpellingStates::SpellingStates(const Walk& walk) : walk_(walk), paths_(1), ended_(true) {}

SpellingStates::SpellingStates(SpellingStates& shorter, std::size_t from, const BoardPath& head)
    : walk_(shorter.walk_),
      shorter_(&shorter),
      letterSquares_(walk_.sameLetter[head.End()]),
      paths_{head},
      from_(from) {
  met_.Insert(head.visited, head.End());
  // The letter's squares above the head's last one do not complete the shorter path: the head
  // is the greatest that does.
  squaresLeft_ = NextSquares(*shorter.At(from)) & letterSquares_ & (SquareBit(head.End()) - 1);
}

const BoardPath* SpellingStates::At(std::size_t index) {
  while (paths_.size() <= index && !ended_) ended_ = !MakeNext();
  if (index >= paths_.size() || BelowBest(paths_[index])) return nullptr;
  return &paths_[index];
}

// Appends the next state; false when there is none, or none above the best chain.
bool SpellingStates::MakeNext() {
  for (const BoardPath* base = shorter_->At(from_); base != nullptr;) {
    while (squaresLeft_ != 0) {
      const int square = HighestSquare(squaresLeft_);
      squaresLeft_ &= ~SquareBit(square);
      BoardPath path = *base;
      path.Push(square);
      walk_.pump.CountPath();
      if (BelowBest(path) || walk_.pump.StopAsked()) return false;
      // A state met before was met by a greater path, which stands for this one.
      if (met_.Insert(path.visited, square) && walk_.completion.CanComplete(path)) {
        paths_.push_back(path);
        return true;
      }
    }
    base = shorter_->At(++from_);
    if (base != nullptr) squaresLeft_ = NextSquares(*base) & letterSquares_;
  }
  return false;
}

bool SpellingStates::BelowBest(const BoardPath& path) const {
  return walk_.best && StartsBelow(path, *walk_.best, path.length);
}

}  // namespace wirdel::search
