// Whether squares in order make a real chain, for the tests of the proofs that hand one on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "SquareSet.h"

namespace wirdel::support {

// Distinct squares, each touching the one before.
inline ::testing::AssertionResult IsChain(const std::int8_t* squares, int length) {
  game::SquareSet taken = 0;
  for (int at = 0; at < length; ++at) {
    if (squares[at] < 0 || squares[at] >= game::SquareCount ||
        (taken & game::SquareBit(squares[at])))
      return ::testing::AssertionFailure() << "square " << int(squares[at]) << " at " << at;
    if (at > 0 && !game::SquaresTouch(squares[at - 1], squares[at]))
      return ::testing::AssertionFailure() << "apart at " << at;
    taken |= game::SquareBit(squares[at]);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace wirdel::support
