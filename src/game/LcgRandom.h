// The game's random source: a 32-bit linear congruential generator, so a
// board depends only on the second the program started.
#pragma once

#include <cstdint>

namespace wirdel::game {

class LcgRandom {
 public:
  // Sets the state to the given seconds since 1970 and drops the first draw.
  void Seed(std::uint32_t seconds);
  // The next number in 0..32767.
  int Next();

 private:
  std::uint32_t state_ = 0;
};

}  // namespace wirdel::game
