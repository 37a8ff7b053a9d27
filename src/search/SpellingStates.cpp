#include "SpellingStates.h"

#include <algorithm>

namespace wirdel::search {

namespace {

constexpr int KeyBits = 5;
static_assert(SpellingStates::LongestKeyed * KeyBits <= 64);

constexpr int KeyShift(int at) {
  return 64 - KeyBits * (at + 1);
}

// The keys of the paths beginning with a key's first `length` squares lie from it up to this.
constexpr std::uint64_t KeyOfFirst(std::uint64_t key, int length) {
  return length == 0 ? 0 : key & (~std::uint64_t{0} << KeyShift(length - 1));
}

SquareSet NextSquares(const BoardPath& path) {
  return path.length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
}

}  // namespace

std::uint64_t PathKey(const BoardPath& path) {
  std::uint64_t key = 0;
  for (int at = 0; at < std::min(path.length, SpellingStates::LongestKeyed); ++at)
    key |= std::uint64_t(path.squares[at]) << KeyShift(at);
  return key;
}

SpellingStates::SpellingStates(const Walk& walk) : walk_(walk), states_(1), ended_(true) {}

SpellingStates::SpellingStates(SpellingStates& shorter, std::size_t from, const BoardPath& head)
    : walk_(shorter.walk_),
      shorter_(&shorter),
      letterSquares_(walk_.sameLetter[head.End()]),
      states_{{PathKey(head), head}},
      from_(from) {
  met_.Insert(head.visited, head.End());
  // The letter's squares above the head's last one do not complete the shorter path: the head
  // is the greatest that does.
  const State& base = shorter.states_[from];
  ended_ =
      !TakeFurther(base, NextSquares(base.path) & letterSquares_ & (SquareBit(head.End()) - 1));
}

const BoardPath* SpellingStates::At(std::size_t index) {
  while (states_.size() <= index && !ended_) ended_ = !TakeNextFurther();
  if (index >= states_.size()) return nullptr;
  const State& state = states_[index];
  return BelowBest(state.key, state.path.length) ? nullptr : &state.path;
}

// Takes the shorter text's next path a square further; false when no state is left to make.
bool SpellingStates::TakeNextFurther() {
  if (shorter_->At(++from_) == nullptr) return false;
  const State& base = shorter_->states_[from_];
  return TakeFurther(base, NextSquares(base.path) & letterSquares_);
}

// Appends the states that `base` reaches by each of `squares`, greatest first; false when the
// rest lie below the best chain or the host has asked to stop.
bool SpellingStates::TakeFurther(const State& base, SquareSet squares) {
  const int length = base.path.length + 1;
  while (squares != 0) {
    const int square = HighestSquare(squares);
    squares &= ~SquareBit(square);
    const std::uint64_t key = base.key | std::uint64_t(square) << KeyShift(length - 1);
    walk_.pump.CountPath();
    if (BelowBest(key, length) || walk_.pump.StopAsked()) return false;
    const SquareSet visited = base.path.visited | SquareBit(square);
    // A state met before was met by a greater path, which stands for this one.
    if (!met_.Insert(visited, square)) continue;
    BoardPath path = base.path;
    path.Push(square);
    if (walk_.completion.CanComplete(path)) states_.push_back({key, path});
  }
  return true;
}

bool SpellingStates::BelowBest(std::uint64_t key, int length) const {
  return key < KeyOfFirst(walk_.bestKey, length);
}

}  // namespace wirdel::search
