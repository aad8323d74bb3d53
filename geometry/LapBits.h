#pragma once
// The lap bits of a pattern's JoinType and of the pattern settings' LapEnable: which edges of
// a developed surface get a lap. 0 is a butt join.
#include <cstdint>

namespace LapBits {
inline constexpr int16_t None = 0;
inline constexpr int16_t Top = 1;  // edge 1 (List1)
inline constexpr int16_t Seam = 2; // the last generator
inline constexpr int16_t Base = 4; // edge 2 (List2)
inline constexpr int16_t All = Top | Seam | Base;
} // namespace LapBits
