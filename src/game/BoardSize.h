// The board's size: BoardSize squares a side, SquareCount in all, numbered row-major from 0.
#pragma once

namespace wirdel::game {

inline constexpr int BoardSize = 5;
inline constexpr int SquareCount = BoardSize * BoardSize;

}  // namespace wirdel::game
