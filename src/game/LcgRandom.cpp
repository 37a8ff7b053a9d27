/*
 * Advances a wrapping 32-bit state and returns its bits 16 to 30.
 */
#include "LcgRandom.h"

namespace wirdel::game {

void LcgRandom::Seed(std::uint32_t seconds) {
  state_ = seconds;
  Next();
}

int LcgRandom::Next() {
  state_ = state_ * 22695477u + 1u;
  return static_cast<int>((state_ >> 16) & 0x7FFFu);
}

}  // namespace wirdel::game
