// The last chain a proof found, kept to vouch for the next path asked about. The walks ask in
// walk order, so the next path mostly shares a long beginning with the chain; each square after
// that is brought into place by turning a piece of the chain round or moving it to the end,
// tested by one or two adjacencies instead of a walk. What is held is always a real chain, bent
// or not, so a failed bend only leaves the question to the other proofs. Squares are found on
// it eight at a time, a word of bytes, rather than kept in an index of places that every bend
// and every new chain would have to rewrite.
#pragma once

#include <array>
#include <cstdint>

#include "BoardPath.h"

namespace wirdel::search {

class ChainWitness {
 public:
  explicit ChainWitness(int chainLength) : length_(chainLength) { squares_.fill(Off); }

  // Holds the chain of `path` followed by `rest`, the chain's other squares in order but the
  // last two, which the proofs leave to be picked from the squares `left` free: a square next to
  // the end that has one beyond it, and that one.
  void Hold(const BoardPath& path, const std::int8_t* rest, SquareSet left);

  // Bends the held chain to begin with `path`: true when it now does, so `path` grows into a
  // chain. False says nothing.
  bool BendTo(const BoardPath& path);

  // The held chain's squares in order, as many as the chain's length, once one is held.
  const std::int8_t* Squares() const { return squares_.data(); }

 private:
  static constexpr std::int8_t Off = -1;
  static constexpr int Words = 4;

  int SharedBeginning(const BoardPath& path) const;
  // Where `square` stands on the chain, or Off.
  int PlaceOf(int square) const;

  // Each brings the chain's square at `from` (beyond `at`) to `at`, keeping it a chain.
  bool TurnUpTo(int at, int from);
  bool MoveTailUp(int at, int from);
  bool MoveSquareUp(int at, int from);
  bool TakeInFreeSquare(int at, int square);
  void FinishTwo(SquareSet left);

  static bool Touch(int a, int b) { return (Neighbours(a) & SquareBit(b)) != 0; }

  int length_;
  bool held_ = false;
  // Off beyond the chain's length, so that whole words can be read.
  std::array<std::int8_t, 8 * Words> squares_;
};

}  // namespace wirdel::search
