// Whether a path can grow into a chain of the search's length, and the first
// chain it grows into. For long chains this is a Hamiltonian-path question, so
// every answer is remembered, the last chain found vouches for the paths asked
// after it, and hopeless regions are cut early: a free region too small to hold
// the rest; or, with at most one square to spare, more squares that could only end
// the chain or be left out than that allows, or a square that splits the region
// into parts one pass cannot all go through.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "BoardPath.h"
#include "ChainWitness.h"
#include "NeighbourCounts.h"
#include "PathStateTable.h"

namespace wirdel::search {

class ChainCompletion {
 public:
  // Any length beyond 25 squares leaves every path without a chain.
  explicit ChainCompletion(int chainLength)
      : chainLength_(chainLength), memo_(StatesAskedAbout(chainLength)), witness_(chainLength) {}

  int ChainLength() const { return chainLength_; }
  bool CanComplete(const BoardPath& path);

  // Boards of few letters ask the proofs of long chains about millions of states that cannot
  // grow, where ruling them out square counts first pays down to a few squares to go.
  void ProveHopelessEarly() { shortestToProve_ = ShortestToProveOnFewLetters; }

  // Starts fetching what CanComplete(path) will look up first, for a call soon after.
  void Prefetch(const BoardPath& path) const { memo_.Prefetch(path.visited, path.End()); }

  // Whether the proofs keep the last chain found: for chains of 22 squares or more, but on
  // boards of few letters.
  bool KeepsChains() const {
    return chainLength_ >= WitnessedChain && shortestToProve_ == ShortestToProve;
  }
  // The last chain a proof found, when it keeps chains: its squares in order (as many as the
  // chain's length), or none but -1 before the first.
  const std::int8_t* LastChain() const { return witness_.Squares(); }

  // Grows a completable path into the lexicographically first chain it begins.
  void CompleteFirst(BoardPath& path);
  // Whether the first chain `path` grows into begins with `longer`, a completable path that
  // begins with `path`: at each step, no lower square leaves a chain. Cheaper than
  // CompleteFirst when the paths differ by a few squares.
  bool FirstChainGoesThrough(const BoardPath& path, const BoardPath& longer);

 private:
  // A search on a board drawn from the pool stores a few hundred states of chains this long,
  // and about a thousand of chains of the whole board: their tables start at about that size,
  // as growing costs a rehash and a larger table the clearing of more than is used.
  static constexpr int LongChain = 20;
  static constexpr std::size_t StatesOfLongChains = std::size_t{1} << 10;
  static constexpr std::size_t StatesOfWholeBoardChains = std::size_t{1} << 11;
  static constexpr std::size_t StatesAskedAbout(int chainLength) {
    if (chainLength < LongChain) return 8;
    return chainLength == game::SquareCount ? StatesOfWholeBoardChains : StatesOfLongChains;
  }
  // Chains this short leave so much room that the greedy walk nearly always finds one at once:
  // it is tried before the table on every board, as on boards of few letters the table would
  // only fill with its answers and grow past the caches.
  static constexpr int ShortChain = 12;

  // Chains this long keep the last chain found to vouch for the next path.
  static constexpr int WitnessedChain = 22;
  // Chains this long mend the greedy walk's dead ends by rotations (`MendDeadEnd`), which take in
  // the squares a walk leaves behind; on shorter chains the rotations cost about what the
  // searches they save cost, or more.
  static constexpr int MendedChain = 23;

  // Below this many squares still to go, trying the moves costs less than the proofs of
  // hopelessness, but for the states of boards of few letters.
  static constexpr int ShortestToProve = 14;
  static constexpr int ShortestToProveOnFewLetters = 6;

  // The proofs past the cheap ones, apart, so that the many answers at hand take no more than
  // they need: inlined, they cost every question the registers they save.
  [[gnu::noinline]] bool Proves(const BoardPath& path);
  // Proves, for a path that neither the empty-board walks nor the greedy walk complete.
  bool ProvesPastWalks(const BoardPath& path);
  bool Witnessed() const;
  bool WalksFirst() const;
  std::optional<bool> KnownOrWitnessed(const BoardPath& path);
  bool SearchKeepingChain(const BoardPath& path);
  bool KeptGreedyChain(const BoardPath& path);
  bool MendedOrSearched(const BoardPath& path);
  bool KeepSearchedChain(const BoardPath& path, bool completable);
  // Records the chain's squares after the path but the last two in `rest_` when it finds one,
  // the squares then free in `restLeft_`, and whether all of them are there in `restWhole_` (a
  // remembered yes below leaves them unknown).
  bool Search(SquareSet visited, int end, int remaining, const NeighbourCounts& onward);
  bool TryMoves(SquareSet visited, int end, int remaining, const NeighbourCounts& onward);

  int chainLength_;
  int shortestToProve_ = ShortestToProve;
  PathStateTable memo_;
  ChainWitness witness_;
  // The squares of the chain a proof found, by their place on it, but the last two.
  std::array<std::int8_t, game::SquareCount> rest_{};
  SquareSet restLeft_ = 0;
  bool restWhole_ = false;
  // How many squares of `rest_` the last greedy walk that got stuck took.
  int walked_ = 0;
};

}  // namespace wirdel::search
