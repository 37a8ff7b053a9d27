#include "LastNewLongChain.h"

#include <algorithm>

#include "PathStateTable.h"

namespace wirdel::search {

namespace {

// The squares of `candidates` next to every square of `squares`.
SquareSet NextToAll(SquareSet candidates, SquareSet squares) {
  for (; squares != 0 && candidates != 0; squares &= squares - 1)
    candidates &= Neighbours(LowestSquare(squares));
  return candidates;
}

// Whether a path in state (visited, end) has a rival among `states`, spelling the same
// text: one that took another square of the same letter in place of one of its own, where
// every free neighbour of the square it took (or the end, if next to it) touches the
// square it left free. Whatever follows the path through the taken square can then follow
// the rival through the square left free. For each square that could be taken, the squares
// it could be taken for are found all at once: those of its letter next to all of them.
bool HasSwapRival(SquareSet visited, int end, const PathStateTable& states,
                  const SameLetterSquares& sameLetter) {
  const SquareSet free = AllSquares & ~visited;
  const SquareSet own = visited & ~SquareBit(end);
  for (SquareSet takeable = free; takeable != 0; takeable &= takeable - 1) {
    const int taken = LowestSquare(takeable);
    const SquareSet around = Neighbours(taken) & (free | SquareBit(end));
    for (SquareSet left = NextToAll(own & sameLetter[taken], around); left != 0; left &= left - 1) {
      if (states.Find((visited & ~SquareBit(LowestSquare(left))) | SquareBit(taken), end))
        return true;
    }
  }
  return false;
}

// Whether a path in state (visited, end) has a twin among `states` over the same squares,
// ending on another square of its letter that is next to every free square next to its end:
// whatever follows the path can follow the twin.
bool HasTwinEndRival(SquareSet visited, int end, const PathStateTable& states,
                     const SameLetterSquares& sameLetter) {
  const SquareSet ends = visited & sameLetter[end] & ~SquareBit(end);
  for (SquareSet twins = NextToAll(ends, Neighbours(end) & ~visited); twins != 0;
       twins &= twins - 1) {
    if (states.Find(visited, LowestSquare(twins))) return true;
  }
  return false;
}

}  // namespace

// Whether the squares a path leaves free all hold the same letter: every state of its text
// can then spell at most the one rest of that letter, as the first state does.
bool LastNewLongChain::OneLetterLeft(SquareSet visited) const {
  const SquareSet free = AllSquares & ~visited;
  return free == 0 || (free & ~sameLetter_[LowestSquare(free)]) == 0;
}

// A text one letter longer, with its states, and those met so far.
struct LastNewLongChain::Continuation {
  char letter;
  Spellings spellings;
  PathStateTable met;
};

LastNewLongChain::LastNewLongChain(const SquareLetters& letters, ChainCompletion& completion,
                                   dict::LongWorkHost& host)
    : letters_(letters),
      sameLetter_(SameLetterSquaresOf(letters)),
      completion_(completion),
      pump_(host),
      chainLength_(completion.ChainLength()) {}

std::optional<BoardPath> LastNewLongChain::Find() {
  VisitText(0, Spellings{BoardPath{}});
  if (pump_.Stopped()) return std::nullopt;
  return best_;
}

// `spellings` holds the states of a text of `length` letters.
void LastNewLongChain::VisitText(int length, const Spellings& spellings) {
  if (length == chainLength_) {
    if (!best_ || StartsBelow(*best_, spellings.front(), chainLength_)) best_ = spellings.front();
    return;
  }
  std::vector<Continuation> next = Continuations(spellings);
  // The longer text whose last state comes last is the best prospect.
  std::sort(next.begin(), next.end(), [](const Continuation& a, const Continuation& b) {
    return StartsBelow(b.spellings.back(), a.spellings.back(), a.spellings.back().length);
  });
  for (Continuation& longer : next) {
    if (pump_.Stopped()) return;
    if (BelowBest(longer.spellings.back())) continue;
    DropRivalsBelowBest(longer.spellings);
    VisitText(length + 1, longer.spellings);
  }
}

bool LastNewLongChain::HasRival(const BoardPath& path, const PathStateTable& states) const {
  return HasTwinEndRival(path.visited, path.End(), states, sameLetter_) ||
         HasSwapRival(path.visited, path.End(), states, sameLetter_);
}

// The states below the best chain only rule out what those above it could spell: of two such
// that spell the same, either may go, whichever comes first. From the last down, a state is
// dropped when one kept after it can stand in for it.
void LastNewLongChain::DropRivalsBelowBest(Spellings& spellings) const {
  if (!best_) return;
  const int length = spellings.front().length;
  const auto below = std::partition_point(
      spellings.begin(), spellings.end(),
      [&](const BoardPath& path) { return StartsBelow(path, *best_, length); });
  const auto belowCount = static_cast<std::size_t>(below - spellings.begin());
  std::vector<bool> dropped(belowCount);
  PathStateTable kept(belowCount);
  for (std::size_t at = belowCount; at-- > 0;) {
    const BoardPath& path = spellings[at];
    dropped[at] = HasRival(path, kept);
    if (!dropped[at]) kept.Store(path.visited, path.End(), true);
  }
  std::size_t keptCount = 0;
  for (std::size_t at = 0; at < spellings.size(); ++at)
    if (at >= belowCount || !dropped[at]) spellings[keptCount++] = spellings[at];
  spellings.resize(keptCount);
}

// The states of each longer text, in walk order: each state a step on from one of
// `spellings`, first met where the walk first meets it.
std::vector<LastNewLongChain::Continuation> LastNewLongChain::Continuations(
    const Spellings& spellings) {
  std::vector<Continuation> next;
  // The proofs' answers lie far out of the caches: those of a few states on are fetched while
  // these are worked on.
  constexpr std::size_t PrefetchAhead = 4;
  for (std::size_t at = 0; at < spellings.size(); ++at) {
    if (at + PrefetchAhead < spellings.size()) PrefetchSteps(spellings[at + PrefetchAhead]);
    const BoardPath& shorter = spellings[at];
    if (pump_.StopAsked()) return {};
    SquareSet squares =
        shorter.length == 0 ? AllSquares : Neighbours(shorter.End()) & ~shorter.visited;
    for (; squares != 0; squares &= squares - 1) {
      const int square = LowestSquare(squares);
      BoardPath path = shorter;
      path.Push(square);
      pump_.CountPath();
      const char letter = letters_[square];
      auto longer = std::find_if(next.begin(), next.end(),
                                 [&](const Continuation& c) { return c.letter == letter; });
      if (longer == next.end())
        longer =
            next.insert(next.end(), Continuation{letter, {}, PathStateTable(2 * spellings.size())});
      // A state met before is dropped before its proof, whose answer may lie far out of the
      // caches; the swaps, dearer to find, are looked for among those that can grow.
      if ((OneLetterLeft(path.visited) && !longer->spellings.empty()) ||
          longer->met.Find(path.visited, square))
        continue;
      const bool completable = completion_.CanComplete(path);
      longer->met.Store(path.visited, square, completable);
      if (completable && !HasRival(path, longer->met)) longer->spellings.push_back(path);
    }
  }
  std::erase_if(next, [](const Continuation& c) { return c.spellings.empty(); });
  return next;
}

void LastNewLongChain::PrefetchSteps(const BoardPath& shorter) const {
  for (SquareSet squares = Neighbours(shorter.End()) & ~shorter.visited; squares != 0;
       squares &= squares - 1) {
    BoardPath path = shorter;
    path.Push(LowestSquare(squares));
    completion_.Prefetch(path);
  }
}

bool LastNewLongChain::BelowBest(const BoardPath& path) const {
  return best_ && StartsBelow(path, *best_, path.length);
}

}  // namespace wirdel::search
