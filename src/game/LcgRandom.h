// The game's random source: a 32-bit linear congruential generator, so a
// board depends only on the second the program started. Its state before a
// board's first draw is that board's number (BoardNumber.h).
#pragma once

#include <cstdint>

namespace wirdel::game {

class LcgRandom {
 public:
  LcgRandom() = default;
  // A generator that goes on from `state`, as one holding it after some draws would.
  explicit LcgRandom(std::uint32_t state) : state_(state) {}

  // Sets the state to the given seconds since 1970 and drops the first draw.
  void Seed(std::uint32_t seconds);
  // The next number in 0..32767.
  int Next();
  // The state the next draw starts from.
  std::uint32_t State() const { return state_; }

 private:
  std::uint32_t state_ = 0;
};

}  // namespace wirdel::game
