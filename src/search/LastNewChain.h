// Finds the last chain, in the game's search order, whose text no earlier chain
// spells: the chain at which the search adds its last candidate.
//
// Rather than walking chains from the end (on boards of few letters nearly all of
// them repeat earlier texts), it walks texts, best prospects first. For a text it
// knows the first path spelling it and a ceiling: the last path spelling it that
// has no earlier rival (EarlierRival.h). A text's first chain can lie no further
// than its ceiling, so a text whose ceiling falls below the best chain found so
// far is dropped with all its continuations.
//
// Boards drawn from the tile pool take milliseconds. Boards of only two letters
// can take seconds, and up to minutes beyond length 10: nearly every text then
// keeps a ceiling above the best chain, so the walk meets most texts there are,
// and proving that a text only repeats earlier ones means following every text
// that goes on from it. So the walk lets the host handle its events now and then,
// and gives up when the host asks it to stop.
#pragma once

#include <array>
#include <optional>

#include "BoardPath.h"
#include "ChainCompletion.h"
#include "LongWorkHost.h"

namespace wirdel::search {

class LastNewChain {
 public:
  // completion.ChainLength() must be 1..25.
  LastNewChain(const SquareLetters& letters, ChainCompletion& completion, dict::LongWorkHost& host);

  // None when the host asked to stop.
  std::optional<BoardPath> Find();

 private:
  struct Continuations;

  void VisitText(int length, const BoardPath& first, const BoardPath& ceiling);
  bool TryContinuations(const BoardPath& first, BoardPath& path, Continuations& tried);
  template <class Visit>
  bool WalkDown(int length, const BoardPath& ceiling, BoardPath& path, bool onCeiling,
                Visit& visit);
  bool Promising(const BoardPath& path);
  bool BelowBest(const BoardPath& path) const;
  bool StopAsked();

  const SquareLetters& letters_;
  ChainCompletion& completion_;
  dict::LongWorkHost& host_;
  const int chainLength_;
  int promisingTestsSincePump_ = 0;
  bool stopped_ = false;
  std::array<int, 256> tilesLeft_{};
  std::array<char, game::SquareCount> text_{};
  std::optional<BoardPath> best_;
};

}  // namespace wirdel::search
