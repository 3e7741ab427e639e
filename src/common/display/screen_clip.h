// Cutting a segment in wide screen coordinates to a box before it is drawn: to the map clip window, or, for a
// figure drawn anywhere, to the range that 16 bits hold. The cut follows the segment clipping of the map
// geometry (common/base/geometry.h) step for step in the same double arithmetic, so a segment whose ends fit 16
// bits is cut exactly as there; only the results are not narrowed.
#pragma once

#include "common/display/drawing_types.h"

struct ScreenBox {
    ScreenCoord x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive, x1 <= x2 and y1 <= y2
};

inline constexpr ScreenCoord SCREEN_COORD_16_MIN = -32768;
inline constexpr ScreenCoord SCREEN_COORD_16_MAX = 32767;

[[nodiscard]] constexpr bool fits_16_bits(ScreenCoord value) {
    return value >= SCREEN_COORD_16_MIN && value <= SCREEN_COORD_16_MAX;
}

[[nodiscard]] ScreenBox map_clip_window_box();

// True when some part of the segment lies in the box (edges included); the ends are then cut to it, possibly
// swapped. After false the ends mean nothing.
[[nodiscard]] bool clip_screen_segment(ScreenBox box, ScreenPoint& a, ScreenPoint& b);

// What every line primitive does first: with Clip::to_map the cut to the map clip window; otherwise the cut to
// 16 bits, made only when some coordinate lies outside them. False when nothing is left to draw.
[[nodiscard]] bool cut_segment_for_drawing(ScreenPoint& a, ScreenPoint& b, Clip clip);

// A double truncated toward zero, held within +-2^62 so that no conversion is undefined; NaN gives 0.
[[nodiscard]] ScreenCoord truncate_to_screen(double value);
