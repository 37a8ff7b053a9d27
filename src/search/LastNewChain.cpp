#include "LastNewChain.h"

#include <bitset>
#include <string_view>

#include "EarlierRival.h"
#include "FirstSpellingPath.h"
#include "LetterPlaces.h"
#include "LetterVariety.h"
#include "PathStateTable.h"
#include "SpellingStates.h"

namespace wirdel::search {

// The letters tried so far as the next letter of a text, and how many there can be.
struct LastNewChain::Continuations {
  std::bitset<256> tried;
  int triedCount = 0;
  int possibleCount = 0;
};

LastNewChain::LastNewChain(const SquareLetters& letters, ChainCompletion& completion,
                           dict::LongWorkHost& host)
    : letters_(letters),
      sameLetter_(SameLetterSquaresOf(letters)),
      completion_(completion),
      pump_(host),
      chainLength_(completion.ChainLength()),
      fewLetters_(HasFewLetters(letters)),
      provesRivals_(chainLength_ > ShortChain || !fewLetters_) {
  for (char letter : letters) ReturnTile(static_cast<unsigned char>(letter));
}

std::optional<BoardPath> LastNewChain::Find() {
  if (provesRivals_) {
    VisitText(0, BoardPath{}, BoardPath{}, nullptr);
  } else {
    const SpellingStates::Walk walk{sameLetter_, completion_, pump_, bestKey_};
    SpellingStates emptyText(walk);
    Beginnings beginnings{&emptyText, 0};
    VisitText(0, BoardPath{}, BoardPath{}, &beginnings);
  }
  if (pump_.Stopped()) return std::nullopt;
  return best_;
}

// text_[0..length) is spelt by a completable path; `first` is the first such path,
// `ceiling` the greatest that may begin a new chain. Without rival proofs the ceiling is the
// greatest completable path, and `beginnings` holds the states the text's paths go on from.
void LastNewChain::VisitText(int length, const BoardPath& first, const BoardPath& ceiling,
                             Beginnings* beginnings) {
  if (length == chainLength_) {
    if (!best_ || StartsBelow(*best_, first, chainLength_)) {
      best_ = first;
      for (int shorter = 0; shorter < length; ++shorter)
        foundsPrefixFirsts_[shorter] = *firstsOnWay_[shorter];
      if (!provesRivals_) bestKey_ = PathKey(first);
    }
    return;
  }
  firstsOnWay_[length] = &first;
  Continuations next;
  next.possibleCount = lettersLeft_;
  // The walk meets the paths spelling the text greatest first, so each letter is
  // first met as a continuation at the ceiling of the longer text.
  if (beginnings != nullptr) {
    WalkOnStates(length, first, ceiling, *beginnings, next);
    return;
  }
  auto visit = [&](BoardPath& path) { return TryContinuations(first, path, next, nullptr, 0); };
  WalkDown(length, ceiling, visit);
}

// Walks the text's paths from the states of its beginning, each state's from the ceiling's
// down, for the letters that may follow the text.
void LastNewChain::WalkOnStates(int length, const BoardPath& first, const BoardPath& ceiling,
                                const Beginnings& beginnings, Continuations& next) {
  RuleOutUnspellable(length, next);
  if (next.possibleCount == 0) return;
  SpellingStates& states = *beginnings.states;
  SquareSet wanted = UntriedSquares(next);
  for (std::size_t index = beginnings.from; const BoardPath* state = states.At(index); ++index) {
    BoardPath path = *state;
    auto visit = [&](BoardPath& path) {
      const int triedBefore = next.triedCount;
      const bool done = TryContinuations(first, path, next, &states, index);
      if (next.triedCount != triedBefore) wanted = UntriedSquares(next);
      return done;
    };
    if (WalkOn(length, ceiling, path, index == beginnings.from, wanted, visit)) return;
  }
}

SquareSet LastNewChain::UntriedSquares(const Continuations& next) const {
  SquareSet untried = 0;
  for (int square = 0; square < game::SquareCount; ++square)
    if (!next.tried[static_cast<unsigned char>(letters_[square])]) untried |= SquareBit(square);
  return untried;
}

// Counts out the letters that cannot follow text_[0..length) on any path (LetterPlaces.h): the
// walk would look for them down to the best chain.
void LastNewChain::RuleOutUnspellable(int length, Continuations& next) {
  for (int square = 0; square < game::SquareCount; ++square) {
    const SquareSet sameLetter = sameLetter_[square];
    const auto letter = static_cast<unsigned char>(letters_[square]);
    if (square != LowestSquare(sameLetter) || tilesLeft_[letter] == 0) continue;
    text_[length] = letters_[square];
    if (LetterPlacesFit(std::string_view(text_.data(), length + 1), letters_[square], sameLetter))
      continue;
    next.tried[letter] = true;
    --next.possibleCount;
  }
}

// Returns true when nothing further down the walk can matter. `path` is state number `index`
// of `states`, when the walk has them.
bool LastNewChain::TryContinuations(const BoardPath& first, BoardPath& path, Continuations& next,
                                    SpellingStates* states, std::size_t index) {
  const int length = path.length;
  SquareSet squares = length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
  for (; squares != 0; squares &= ~SquareBit(HighestSquare(squares))) {
    const int square = HighestSquare(squares);
    const auto letter = static_cast<unsigned char>(letters_[square]);
    if (next.tried[letter]) continue;
    path.Push(square);
    pump_.CountPath();
    if (Ends(path)) {
      path.Pop();
      return true;
    }
    if (Promising(path)) {
      next.tried[letter] = true;
      ++next.triedCount;
      text_[length] = letters_[square];
      TakeTile(letter);
      const BoardPath longerFirst = FirstOfLonger(first, path);
      if (states == nullptr || length + 1 == chainLength_) {
        VisitText(length + 1, longerFirst, path, nullptr);
      } else if (length + 1 > chainLength_ - WalkedLetters) {
        // The longer text's paths go on from the same states as this text's.
        Beginnings beginnings{states, index};
        VisitText(length + 1, longerFirst, path, &beginnings);
      } else {
        SpellingStates longer(*states, index, path);
        Beginnings beginnings{&longer, 0};
        VisitText(length + 1, longerFirst, path, &beginnings);
      }
      ReturnTile(letter);
    }
    path.Pop();
    if (next.triedCount == next.possibleCount) return true;
  }
  return false;
}

// Calls visit with the promising paths spelling text_[0..length) that do not go
// above the ceiling and not below the best chain, greatest first and one for each
// state, until it returns true. The ceiling comes first; then, from its last square
// back to its first, the paths leaving it there for a lower square.
template <class Visit>
bool LastNewChain::WalkDown(int length, const BoardPath& ceiling, Visit& visit) {
  // The ceiling's own squares were found promising when the ceiling was, and a beginning of it
  // comes below the best chain only if the whole ceiling does.
  BoardPath path = ceiling;
  pump_.CountPaths(length);
  if (Ends(path) || visit(path)) return true;
  // Made only now: on boards of many letters the ceiling's continuations nearly always settle
  // the text.
  PathStateTable walked;
  for (int at = length - 1; at >= 0; --at) {
    path.Pop();
    const SquareSet lower = SquareBit(ceiling.squares[at]) - 1;
    if (WalkBelow(length, path, NextSquares(path) & lower, walked, visit)) return true;
  }
  return false;
}

// The part of WalkDown off the ceiling: on from `path` to `squares`, greatest first.
template <class Visit>
bool LastNewChain::WalkBelow(int length, BoardPath& path, SquareSet squares, PathStateTable& walked,
                             Visit& visit) {
  const int at = path.length;
  for (; squares != 0; squares &= ~SquareBit(HighestSquare(squares))) {
    const int square = HighestSquare(squares);
    if (letters_[square] != text_[at]) continue;
    if (Reached(path, square)) return true;
    // A state walked already with no rival in the way leads to the same letters
    // again: promising is then a question of the state alone.
    if (walked.Find(path.visited, square)) {
      path.Pop();
      continue;
    }
    const int rivalsBefore = rivalsFound_;
    const bool done =
        Promising(path) &&
        (path.length == length ? visit(path)
                               : WalkBelow(length, path, NextSquares(path), walked, visit));
    if (rivalsFound_ == rivalsBefore) walked.Store(path.visited, square, true);
    path.Pop();
    if (done) return true;
  }
  return false;
}

// Goes on to `square`; true, with the square left off again, when the path falls
// below the best chain or the host asks to stop.
bool LastNewChain::Reached(BoardPath& path, int square) {
  path.Push(square);
  pump_.CountPath();
  if (Ends(path)) {
    path.Pop();
    return true;
  }
  return false;
}

// Calls visit with the paths spelling text_[0..length) that go on from `path`, not above the
// ceiling while on it and not below the best chain, greatest first, until it returns true. It
// skips the paths that cannot reach a free square of `wanted` next: the squares of the letters
// the text goes on with must lie around one another in turn (a test that overlooks squares used
// twice), and all of them be free.
template <class Visit>
bool LastNewChain::WalkOn(int length, const BoardPath& ceiling, BoardPath& path, bool onCeiling,
                          const SquareSet& wanted, Visit& visit) {
  const int at = path.length;
  const SquareSet free = AllSquares & ~path.visited;
  SquareSet reach = wanted & free;
  for (int later = length - 1; later >= at; --later)
    reach = sameLetter_[ceiling.squares[later]] & free & WithSquaresAround(reach);
  reach &= at == 0 ? AllSquares : Neighbours(path.End());
  if (at == length) return reach != 0 && visit(path);
  while (reach != 0) {
    const int square = HighestSquare(reach);
    reach &= ~SquareBit(square);
    if (onCeiling && square > ceiling.squares[at]) continue;
    path.Push(square);
    pump_.CountPath();
    if (Ends(path)) {
      path.Pop();
      return true;
    }
    const bool done =
        WalkOn(length, ceiling, path, onCeiling && square == ceiling.squares[at], wanted, visit);
    path.Pop();
    if (done) return true;
  }
  return false;
}

// The first path spelling text_[0..path.length), `path` being a promising one and `first` the
// first spelling the text but its last letter. Where `path` goes on from `first` itself, as on
// nearly every board of many letters, the answer is `first` and the lowest square of the letter
// next to its end that leaves a chain, and `path` leaves one: no walk, and seldom a proof.
BoardPath LastNewChain::FirstOfLonger(const BoardPath& first, const BoardPath& path) {
  if (!Begins(first, path))
    return *FirstSpellingPath(std::string_view(text_.data(), path.length), first, letters_,
                              completion_);
  BoardPath longer = first;
  const int end = path.End();
  for (SquareSet lower = NextSquares(first) & sameLetter_[end] & (SquareBit(end) - 1); lower != 0;
       lower &= lower - 1) {
    longer.Push(LowestSquare(lower));
    if (completion_.CanComplete(longer)) return longer;
    longer.Pop();
  }
  longer.Push(end);
  return longer;
}

SquareSet LastNewChain::NextSquares(const BoardPath& path) {
  return path.length == 0 ? AllSquares : Neighbours(path.End()) & ~path.visited;
}

// A whole chain's rival would only spare the visit of its text, which compares the text's first
// path with the best chain: on boards of many letters that costs less than the proof, and there
// the first path is nearly always at hand (FirstOfLonger).
bool LastNewChain::Promising(const BoardPath& path) {
  if (!completion_.CanComplete(path)) return false;
  const bool rivalWorthProving = fewLetters_ || path.length < chainLength_;
  if (!provesRivals_ || !rivalWorthProving || !HasEarlierRival(path, sameLetter_)) return true;
  ++rivalsFound_;
  return false;
}

void LastNewChain::TakeTile(unsigned char letter) {
  if (--tilesLeft_[letter] == 0) --lettersLeft_;
}

void LastNewChain::ReturnTile(unsigned char letter) {
  if (++tilesLeft_[letter] == 1) ++lettersLeft_;
}

// Whether the walk goes no further from `path`: below the best chain, or asked to stop.
bool LastNewChain::Ends(const BoardPath& path) {
  return BelowBest(path) || pump_.StopAsked();
}

bool LastNewChain::BelowBest(const BoardPath& path) const {
  return best_ && StartsBelow(path, *best_, path.length);
}

}  // namespace wirdel::search
