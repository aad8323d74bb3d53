#pragma once
// The messages models raise, by number in the message table. The models may not reach the
// shell, so these three are named here; shell/services/MessageNumbers.h lists them with the rest.

namespace ModelMessage {
inline constexpr int HalfPatternNotApplicable = 19; // "Half pattern not applicable to this item"
inline constexpr int SeamLapTooLarge = 25;          // "Lap join along seam may be too large"
inline constexpr int TopLapTooLarge = 28;           // "Top lap is too large"
} // namespace ModelMessage
