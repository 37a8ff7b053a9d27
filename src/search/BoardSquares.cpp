#include "BoardSquares.h"

#include <cassert>

namespace wirdel::search {

using game::BoardSize;

SquareSet SquaresAround(SquareSet squares) {
  SquareSet around = 0;
  ForEachShift(squares, [&](SquareSet shifted) { around |= shifted; });
  return around;
}

SquareSet SquaresWithTwoNeighboursIn(SquareSet squares) {
  SquareSet one = 0, two = 0;
  ForEachShift(squares, [&](SquareSet shifted) {
    two |= one & shifted;
    one |= shifted;
  });
  return two;
}

// Around a square, each side square (N, E, S, W) touches the two sides next to it, and each corner
// square the two sides beside it. So the neighbours present hang together unless only two
// opposite sides are there, or a corner is there without either side beside it while another
// neighbour is there too.
SquareSet SquaresThatMaySplit(SquareSet region) {
  constexpr int Row = BoardSize;
  const SquareSet west = (region << 1) & NotFirstColumn;
  const SquareSet east = (region >> 1) & NotLastColumn;
  const SquareSet north = (region << Row) & AllSquares;
  const SquareSet south = region >> Row;
  const SquareSet northWest = (region << (Row + 1)) & NotFirstColumn;
  const SquareSet northEast = (region << (Row - 1)) & NotLastColumn;
  const SquareSet southWest = (region >> (Row - 1)) & NotFirstColumn;
  const SquareSet southEast = (region >> (Row + 1)) & NotLastColumn;
  const SquareSet loneNorthWest = northWest & ~north & ~west;
  const SquareSet loneNorthEast = northEast & ~north & ~east;
  const SquareSet loneSouthWest = southWest & ~south & ~west;
  const SquareSet loneSouthEast = southEast & ~south & ~east;
  const SquareSet loneCorner = loneNorthWest | loneNorthEast | loneSouthWest | loneSouthEast;
  const SquareSet twoLoneCorners =
      (loneNorthWest & (loneNorthEast | loneSouthWest | loneSouthEast)) |
      (loneNorthEast & (loneSouthWest | loneSouthEast)) | (loneSouthWest & loneSouthEast);
  const SquareSet sides = north | south | east | west;
  const SquareSet oppositeSidesOnly =
      (north & south & ~east & ~west) | (east & west & ~north & ~south);
  return region & (oppositeSidesOnly | (sides & loneCorner) | twoLoneCorners);
}

SquareLetters SquareLettersOf(const game::BoardLetters& letters) {
  SquareLetters result{};
  for (int square = 0; square < game::SquareCount; ++square) {
    assert(letters[square].size() == 1);
    result[square] = letters[square].front();
  }
  return result;
}

// Each letter's squares gathered in one pass, then handed to each of them: every last-chain
// walk makes these, on boards of many letters too.
SameLetterSquares SameLetterSquaresOf(const SquareLetters& letters) {
  std::array<SquareSet, 256> ofLetter{};
  for (int square = 0; square < game::SquareCount; ++square)
    ofLetter[static_cast<unsigned char>(letters[square])] |= SquareBit(square);
  SameLetterSquares result;
  for (int square = 0; square < game::SquareCount; ++square)
    result[square] = ofLetter[static_cast<unsigned char>(letters[square])];
  return result;
}

}  // namespace wirdel::search
