#include "ChainWitness.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace wirdel::search {

namespace {

constexpr std::uint64_t EachByte = 0x0101'0101'0101'0101u;
constexpr std::uint64_t EachTopBit = 0x8080'8080'8080'8080u;

std::uint64_t WordAt(const std::int8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

void ChainWitness::Hold(const BoardPath& path, const std::int8_t* rest, SquareSet left) {
  std::copy_n(path.squares.begin(), path.length, squares_.begin());
  std::copy_n(rest, length_ - 2 - path.length, squares_.begin() + path.length);
  FinishTwo(left);
  held_ = true;
}

void ChainWitness::FinishTwo(SquareSet left) {
  for (SquareSet next = Neighbours(squares_[length_ - 3]) & left;; next &= next - 1) {
    const int square = LowestSquare(next);
    if (const SquareSet beyond = Neighbours(square) & left; beyond != 0) {
      squares_[length_ - 2] = static_cast<std::int8_t>(square);
      squares_[length_ - 1] = static_cast<std::int8_t>(LowestSquare(beyond));
      return;
    }
  }
}

// Past the beginning the path shares with the chain, each square of the path is either further
// on the chain or off it; the square before it is the chain's square before `at`, which it
// touches, as the path's squares touch.
bool ChainWitness::BendTo(const BoardPath& path) {
  if (!held_) return false;
  for (int at = SharedBeginning(path); at < path.length; ++at) {
    const int square = path.squares[at];
    if (squares_[at] == square) continue;
    const int from = PlaceOf(square);
    const bool placed = from == Off
                            ? TakeInFreeSquare(at, square)
                            : TurnUpTo(at, from) || MoveTailUp(at, from) || MoveSquareUp(at, from);
    if (!placed) return false;
  }
  return true;
}

// The first square that differs is the lowest byte of the difference that is not zero. A path
// asked about has at most 22 squares, so the words read stay inside its array.
int ChainWitness::SharedBeginning(const BoardPath& path) const {
  for (int at = 0; at < path.length; at += 8) {
    const std::uint64_t difference =
        WordAt(squares_.data() + at) ^ WordAt(path.squares.data() + at);
    if (difference != 0) return std::min(at + std::countr_zero(difference) / 8, path.length);
  }
  return path.length;
}

// A byte equal to the square is a zero byte of the word xor the square in every byte; the
// lowest zero byte is the lowest whose top bit survives the subtraction (a borrow only reaches
// the bytes above a zero one).
int ChainWitness::PlaceOf(int square) const {
  const std::uint64_t pattern = EachByte * static_cast<std::uint8_t>(square);
  for (int word = 0; word < Words; ++word) {
    const std::uint64_t differs = WordAt(squares_.data() + 8 * word) ^ pattern;
    const std::uint64_t zeros = (differs - EachByte) & ~differs & EachTopBit;
    if (zeros != 0) return 8 * word + std::countr_zero(zeros) / 8;
  }
  return Off;
}

// The piece from `at` to `from` turned round: its old first square must touch the square after it.
bool ChainWitness::TurnUpTo(int at, int from) {
  if (from + 1 < length_ && !Touch(squares_[at], squares_[from + 1])) return false;
  std::reverse(squares_.begin() + at, squares_.begin() + from + 1);
  return true;
}

// The piece from `from` to the end moved up to `at`, the piece it passed put after it, either
// way round: the chain's old last square must touch one end of that piece. One pass from a copy.
bool ChainWitness::MoveTailUp(int at, int from) {
  const int last = squares_[length_ - 1];
  const bool keepsOrder = Touch(last, squares_[at]);
  if (!keepsOrder && !Touch(last, squares_[from - 1])) return false;
  const std::array<std::int8_t, 8 * Words> old = squares_;
  int to = at;
  for (int square = from; square < length_; ++square) squares_[to++] = old[square];
  if (keepsOrder) {
    for (int square = at; square < from; ++square) squares_[to++] = old[square];
  } else {
    for (int square = from - 1; square >= at; --square) squares_[to++] = old[square];
  }
  return true;
}

// The square at `from` taken out and put in at `at`: it must touch the square it goes before,
// and the squares around its old place each other.
bool ChainWitness::MoveSquareUp(int at, int from) {
  const int square = squares_[from];
  if (!Touch(square, squares_[at]) ||
      (from + 1 < length_ && !Touch(squares_[from - 1], squares_[from + 1])))
    return false;
  for (int to = from; to > at; --to) squares_[to] = squares_[to - 1];
  squares_[at] = static_cast<std::int8_t>(square);
  return true;
}

// A square off the chain, which a chain shorter than the board leaves free, goes in at `at`,
// pushing the rest on and dropping the last square: it must touch the square it goes before.
bool ChainWitness::TakeInFreeSquare(int at, int square) {
  if (at + 1 < length_ && !Touch(square, squares_[at])) return false;
  std::copy_backward(squares_.begin() + at, squares_.begin() + length_ - 1,
                     squares_.begin() + length_);
  squares_[at] = static_cast<std::int8_t>(square);
  return true;
}

}  // namespace wirdel::search
