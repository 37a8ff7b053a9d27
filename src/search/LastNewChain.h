// Finds the last chain, in the game's search order, whose text no earlier chain
// spells: the chain at which the search adds its last candidate.
//
// Rather than walking chains from the end (on boards of few letters nearly all of
// them repeat earlier texts), it walks texts, best prospects first. For a text it
// knows the first path spelling it and a ceiling: the last path spelling it that
// grows into a chain, less those shown to have an earlier rival (EarlierRival.h).
// A text's first chain can lie no further than its ceiling, so a text whose
// ceiling falls below the best chain found so far is dropped with all its
// continuations. A text's continuations are found by walking its paths down from
// the ceiling, past paths in a state (squares taken, last square) walked already.
//
// On boards of few letters and chains of at most ShortChain squares, the walks go on instead from
// the states of each text's beginning, which every text that begins with it shares
// (SpellingStates.h), and look for no letter that cannot take its places in the text
// (LetterPlaces.h).
//
// Boards of two letters take the longest: nearly every text keeps a ceiling above
// the best chain, so the walk meets most texts there are. So it lets the host
// handle its events now and then, and gives up when the host asks it to stop.
// Chains of nearly the whole board go faster another way (LastNewLongChain.h).
#pragma once

#include <array>
#include <optional>

#include "BoardPath.h"
#include "ChainCompletion.h"
#include "LongWorkHost.h"
#include "PathPump.h"
#include "PathStateTable.h"
#include "SpellingStates.h"

namespace wirdel::search {

class LastNewChain {
 public:
  // completion.ChainLength() must be 1..25.
  LastNewChain(const SquareLetters& letters, ChainCompletion& completion, dict::LongWorkHost& host);

  // None when the host asked to stop.
  std::optional<BoardPath> Find();
  // After Find, the first completable path spelling the found chain's first `length` letters,
  // 0 <= length < chain length: the walk met each on its way to the chain, and the last
  // candidate is found from them.
  const BoardPath& FirstSpellingOfFound(int length) const { return foundsPrefixFirsts_[length]; }

 private:
  struct Continuations;
  // Where a text's paths begin, on a board of few letters: a state of the text's beginning,
  // number `from` of `states`, and those after it.
  struct Beginnings {
    SpellingStates* states;
    std::size_t from;
  };

  void VisitText(int length, const BoardPath& first, const BoardPath& ceiling,
                 Beginnings* beginnings);
  bool TryContinuations(const BoardPath& first, BoardPath& path, Continuations& tried,
                        SpellingStates* states, std::size_t index);
  template <class Visit>
  bool WalkDown(int length, const BoardPath& ceiling, Visit& visit);
  template <class Visit>
  bool WalkBelow(int length, BoardPath& path, SquareSet squares, PathStateTable& walked,
                 Visit& visit);
  bool Reached(BoardPath& path, int square);
  BoardPath FirstOfLonger(const BoardPath& first, const BoardPath& path);
  static SquareSet NextSquares(const BoardPath& path);
  void WalkOnStates(int length, const BoardPath& first, const BoardPath& ceiling,
                    const Beginnings& beginnings, Continuations& next);
  void RuleOutUnspellable(int length, Continuations& next);
  SquareSet UntriedSquares(const Continuations& next) const;
  template <class Visit>
  bool WalkOn(int length, const BoardPath& ceiling, BoardPath& path, bool onCeiling,
              const SquareSet& wanted, Visit& visit);
  bool Promising(const BoardPath& path);
  bool Ends(const BoardPath& path);
  bool BelowBest(const BoardPath& path) const;
  // A letter's tiles as a text takes and gives back one of them.
  void TakeTile(unsigned char letter);
  void ReturnTile(unsigned char letter);

  const SquareLetters& letters_;
  const SameLetterSquares sameLetter_;
  ChainCompletion& completion_;
  PathPump pump_;
  // On chains this short on a board of few letters, nearly every path can grow into
  // one, so paths over the same squares to the same end abound and the walk skips them
  // by their state; proving rivals costs more than it saves. On longer chains, and on
  // boards of many letters, the rivals keep the ceilings low enough to drop most texts.
  static constexpr int ShortChain = 12;

  const int chainLength_;
  const bool fewLetters_;
  const bool provesRivals_;
  // Rivals proved so far: a state is marked walked only when none was met below it.
  int rivalsFound_ = 0;
  // On such boards a text's paths go on from the states of the text's beginning, shared by
  // the texts that begin with it (SpellingStates.h), but for the last few letters of a chain:
  // states of their own would each cost a table entry and a proof, and a walk on from the
  // beginning's states that looks ahead to the letters it wants skips most of them.
  static constexpr int WalkedLetters = 4;
  static_assert(ShortChain <= SpellingStates::LongestKeyed);

  std::array<int, 256> tilesLeft_{};
  // How many letters have tiles left: each text's possible next letters.
  int lettersLeft_ = 0;
  std::array<char, game::SquareCount> text_{};
  std::optional<BoardPath> best_;
  // The best chain's PathKey, on boards of few letters.
  std::uint64_t bestKey_ = 0;
  // The first paths of the texts the walk is in, shortest first, and those of the best chain.
  std::array<const BoardPath*, game::SquareCount> firstsOnWay_{};
  std::array<BoardPath, game::SquareCount> foundsPrefixFirsts_{};
};

}  // namespace wirdel::search
