/*
 * Cuts segments to the map window or to the 16-bit range before they are drawn, and converts
 * doubles to screen coordinates. The ends are changed in place, and a false result means that
 * there is nothing to draw.
 */
#include "common/display/screen_clip.h"

#include <algorithm>
#include <cmath>

#include "common/base/segment_clip.h"
#include "common/display/map_frame.h"

ScreenBox map_clip_window_box() { return {map_clip_x1, map_clip_y1, map_clip_x2, map_clip_y2}; }

ScreenCoord truncate_to_screen(double value) {
    // Converting a double that does not fit the integer type is undefined, so the value is limited
    // first.
    constexpr double limit = 4611686018427387904.0;  // 2^62
    if (std::isnan(value)) return 0;
    return static_cast<ScreenCoord>(std::clamp(value, -limit, limit));
}

bool clip_screen_segment(ScreenBox box, ScreenPoint& a, ScreenPoint& b) {
    return clip_segment_to_box(box.x1, box.y1, box.x2, box.y2, a, b, truncate_to_screen);
}

bool cut_segment_for_drawing(ScreenPoint& a, ScreenPoint& b, Clip clip) {
    if (clip == Clip::to_map) return clip_screen_segment(map_clip_window_box(), a, b);
    // Ends that already fit are left exactly as they are, with no rounding from a cut.
    if (fits_16_bits(a.x) && fits_16_bits(a.y) && fits_16_bits(b.x) && fits_16_bits(b.y)) return true;
    constexpr ScreenBox sixteen_bits{SCREEN_COORD_16_MIN, SCREEN_COORD_16_MIN, SCREEN_COORD_16_MAX, SCREEN_COORD_16_MAX};
    return clip_screen_segment(sixteen_bits, a, b);
}
