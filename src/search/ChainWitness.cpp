#include "ChainWitness.h"

#include <algorithm>

namespace wirdel::search {

void ChainWitness::Hold(const BoardPath& path, const std::int8_t* rest) {
  std::copy_n(path.squares.begin(), path.length, squares_.begin());
  std::copy_n(rest, length_ - path.length, squares_.begin() + path.length);
  position_.fill(Off);
  for (int at = 0; at < length_; ++at) position_[squares_[at]] = static_cast<std::int8_t>(at);
  held_ = true;
}

// Past the beginning the path shares with the chain, each square of the path is either further
// on the chain or off it; the square before it is the chain's square before `at`, which it
// touches, as the path's squares touch.
bool ChainWitness::BendTo(const BoardPath& path) {
  if (!held_) return false;
  int at = 0;
  while (at < path.length && squares_[at] == path.squares[at]) ++at;
  for (; at < path.length; ++at) {
    const int square = path.squares[at];
    const int from = position_[square];
    if (from == at) continue;
    const bool placed =
        from == Off ? TakeInFreeSquare(at, square) : TurnUpTo(at, from) || MoveTailUp(at, from);
    if (!placed) return false;
  }
  return true;
}

// The piece from `at` to `from` turned round: its old first square must touch the square after it.
bool ChainWitness::TurnUpTo(int at, int from) {
  if (from + 1 < length_ && !Touch(squares_[at], squares_[from + 1])) return false;
  Reverse(at, from);
  return true;
}

// The piece from `from` to the end moved up to `at`, the piece it passed put after it, either
// way round: the chain's old last square must touch one end of that piece.
bool ChainWitness::MoveTailUp(int at, int from) {
  const int last = squares_[length_ - 1];
  const bool keepsOrder = Touch(last, squares_[at]);
  if (!keepsOrder && !Touch(last, squares_[from - 1])) return false;
  Rotate(at, from);
  if (!keepsOrder) Reverse(length_ - (from - at), length_ - 1);
  return true;
}

// A square off the chain, which a chain shorter than the board leaves free, goes in at `at`,
// pushing the rest on and dropping the last square: it must touch the square it goes before.
bool ChainWitness::TakeInFreeSquare(int at, int square) {
  if (at + 1 < length_ && !Touch(square, squares_[at])) return false;
  position_[squares_[length_ - 1]] = Off;
  for (int to = length_ - 1; to > at; --to) Place(to, squares_[to - 1]);
  Place(at, square);
  return true;
}

void ChainWitness::Reverse(int first, int last) {
  for (; first < last; ++first, --last) {
    const int square = squares_[first];
    Place(first, squares_[last]);
    Place(last, square);
  }
}

void ChainWitness::Rotate(int first, int middle) {
  std::rotate(squares_.begin() + first, squares_.begin() + middle, squares_.begin() + length_);
  for (int at = first; at < length_; ++at) position_[squares_[at]] = static_cast<std::int8_t>(at);
}

void ChainWitness::Place(int at, int square) {
  squares_[at] = static_cast<std::int8_t>(square);
  position_[square] = static_cast<std::int8_t>(at);
}

}  // namespace wirdel::search
