/*
 * Looks by backtracking for distinct squares that the letter's places can take. The constructor
 * gathers the places in ascending order; each call of Place settles one of them, narrowing its
 * squares by those already chosen before it tries any. True means that an assignment was found or
 * the step budget ran out, so only false is a proof.
 */
#include "LetterPlaces.h"

#include <array>

namespace wirdel::search {

namespace {

// Places this far apart in a text allow any two squares of the board.
constexpr int AnyDistance = game::BoardSize - 1;

constexpr int Apart(int a, int b) {
  return a > b ? a - b : b - a;
}

// Squares within each distance of each square, in king's moves.
constexpr std::array<std::array<SquareSet, game::SquareCount>, AnyDistance> WithinTable = [] {
  std::array<std::array<SquareSet, game::SquareCount>, AnyDistance> within{};
  for (int distance = 1; distance < AnyDistance; ++distance) {
    for (int from = 0; from < game::SquareCount; ++from) {
      for (int to = 0; to < game::SquareCount; ++to) {
        const int rows = Apart(from / game::BoardSize, to / game::BoardSize);
        const int columns = Apart(from % game::BoardSize, to % game::BoardSize);
        // On a board five squares wide, square 0 at distance 1 gets squares 0, 1, 5 and 6: itself
        // too, which the search rules out through `used`.
        if (rows <= distance && columns <= distance) within[distance][from] |= SquareBit(to);
      }
    }
  }
  return within;
}();

class PlaceSearch {
 public:
  PlaceSearch(std::string_view text, char letter, SquareSet squares) : squares_(squares) {
    for (int at = 0; at < static_cast<int>(text.size()); ++at) {
      if (text[at] == letter) places_[count_++] = at;
    }
  }

  bool Fits() { return Place(0, 0); }

 private:
  bool Place(int placed, SquareSet used) {
    // The steps are counted over the whole search, so once the budget is spent this true passes
    // straight up through every caller.
    if (placed == count_ || ++steps_ > StepBudget) return true;
    SquareSet allowed = squares_ & ~used;
    for (int before = placed - 1; before >= 0; --before) {
      const int gap = places_[placed] - places_[before];
      // Places ascend, so those before this one are further off still and limit nothing.
      if (gap >= AnyDistance) break;
      allowed &= WithinTable[gap][chosen_[before]];
    }
    for (; allowed != 0; allowed &= allowed - 1) {
      chosen_[placed] = LowestSquare(allowed);
      if (Place(placed + 1, used | SquareBit(chosen_[placed]))) return true;
    }
    return false;
  }

  static constexpr int StepBudget = 256;
  const SquareSet squares_;
  std::array<int, game::SquareCount + 1> places_{};
  std::array<int, game::SquareCount + 1> chosen_{};
  int count_ = 0;
  int steps_ = 0;
};

}  // namespace

bool LetterPlacesFit(std::string_view text, char letter, SquareSet squares) {
  return PlaceSearch(text, letter, squares).Fits();
}

}  // namespace wirdel::search
