#include "FirstSpellingPath.h"

#include "PathStateTable.h"

namespace wirdel::search {

namespace {

class UpwardWalk {
 public:
  UpwardWalk(std::string_view text, const BoardPath& floor, const SquareLetters& letters,
             ChainCompletion& completion)
      : text_(text), floor_(floor), letters_(letters), completion_(completion) {}

  std::optional<BoardPath> Run() {
    // The paths going on from the whole floor come first: the floor is usually the first path
    // of the text but its last letter, which one square more nearly always finishes.
    if (FloorSpellsText()) {
      path_ = floor_;
      if (Extend(false)) return path_;
      path_ = BoardPath{};
      floorWalked_ = true;
    }
    if (Extend(true)) return path_;
    return std::nullopt;
  }

 private:
  // onFloor: the squares so far equal the floor's, so the next may not go below it.
  bool Extend(bool onFloor) {
    const int at = path_.length;
    if (at == static_cast<int>(text_.size())) return true;
    if (onFloor && at == floor_.length && floorWalked_) return false;
    onFloor = onFloor && at < floor_.length;
    SquareSet next = at == 0 ? AllSquares : Neighbours(path_.End()) & ~path_.visited;
    if (onFloor) next &= ~(SquareBit(floor_.squares[at]) - 1);
    for (; next != 0; next &= next - 1) {
      const int square = LowestSquare(next);
      if (letters_[square] != text_[at]) continue;
      // The floor's own squares are known to lead to chains. A state met before off
      // the floor leaves the same squares for the same letters: it failed then.
      const bool stillOnFloor = onFloor && square == floor_.squares[at];
      path_.Push(square);
      if ((stillOnFloor || (completion_.CanComplete(path_) && FirstMet())) && Extend(stillOnFloor))
        return true;
      path_.Pop();
    }
    return false;
  }

  // Whether the path's state was not met before. A path of the whole text ends the walk, so its
  // state is never asked about again; the table is made at the first state that is.
  bool FirstMet() {
    if (path_.length == static_cast<int>(text_.size())) return true;
    if (!met_) met_.emplace();
    return met_->Insert(path_.visited, path_.End());
  }

  bool FloorSpellsText() const {
    if (floor_.length == 0 || floor_.length > static_cast<int>(text_.size())) return false;
    for (int at = 0; at < floor_.length; ++at)
      if (letters_[floor_.squares[at]] != text_[at]) return false;
    return true;
  }

  std::string_view text_;
  const BoardPath& floor_;
  const SquareLetters& letters_;
  ChainCompletion& completion_;
  BoardPath path_;
  // Whether the paths going on from the whole floor were walked, and none spells the text.
  bool floorWalked_ = false;
  std::optional<PathStateTable> met_;
};

}  // namespace

std::optional<BoardPath> FirstSpellingPath(std::string_view text, const BoardPath& floor,
                                           const SquareLetters& letters,
                                           ChainCompletion& completion) {
  return UpwardWalk(text, floor, letters, completion).Run();
}

}  // namespace wirdel::search
