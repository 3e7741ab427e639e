#include "common/display/screen_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/display/map_frame.h"

namespace {

// Slope of a vertical segment, and inverse slope of a horizontal one, as in the map geometry's clipping.
constexpr double steep_slope = 16000.0;

bool between_either_way(double value, ScreenCoord a, ScreenCoord b) {
    const auto low = static_cast<double>(std::min(a, b));
    const auto high = static_cast<double>(std::max(a, b));
    return low <= value && value <= high;
}

bool inside(ScreenBox box, ScreenPoint p) { return box.x1 <= p.x && p.x <= box.x2 && box.y1 <= p.y && p.y <= box.y2; }

double as_double(ScreenCoord value) { return static_cast<double>(value); }

}  // namespace

ScreenBox map_clip_window_box() { return {map_clip_x1, map_clip_y1, map_clip_x2, map_clip_y2}; }

ScreenCoord truncate_to_screen(double value) {
    constexpr double limit = 4611686018427387904.0;  // 2^62
    if (std::isnan(value)) return 0;
    return static_cast<ScreenCoord>(std::clamp(value, -limit, limit));
}

bool clip_screen_segment(ScreenBox box, ScreenPoint& a, ScreenPoint& b) {
    if ((a.x < box.x1 && b.x < box.x1) || (a.x > box.x2 && b.x > box.x2) || (a.y > box.y2 && b.y > box.y2) ||
        (a.y < box.y1 && b.y < box.y1))
        return false;
    if (inside(box, a) && inside(box, b)) return true;

    double slope = 0;
    double inverse = steep_slope;
    if (a.y != b.y) {
        if (a.x == b.x) {
            slope = steep_slope;
            inverse = 0;
        } else {
            slope = as_double(b.y - a.y) / as_double(b.x - a.x);
            inverse = 1 / slope;
        }
    }

    // Each crossing moves an end onto the edge, so the next edge is measured from the moved end.
    bool crosses = false;
    if (a.x > b.x) std::swap(a, b);
    if (a.x <= box.x1 && box.x1 <= b.x) {
        const double yy = as_double(box.x1 - a.x) * slope + as_double(a.y);
        a = {box.x1, truncate_to_screen(yy)};
        crosses = crosses || between_either_way(yy, box.y1, box.y2);
    }
    if (a.x <= box.x2 && box.x2 <= b.x) {
        const double yy = as_double(box.x2 - a.x) * slope + as_double(a.y);
        b = {box.x2, truncate_to_screen(yy)};
        crosses = crosses || between_either_way(yy, box.y1, box.y2);
    }
    if (a.y > b.y) std::swap(a, b);
    if (a.y <= box.y1 && box.y1 <= b.y) {
        const double xx = as_double(box.y1 - a.y) * inverse + as_double(a.x);
        a = {truncate_to_screen(xx), box.y1};
        crosses = crosses || between_either_way(xx, box.x1, box.x2);
    }
    if (a.y <= box.y2 && box.y2 <= b.y) {
        const double xx = as_double(box.y2 - a.y) * inverse + as_double(a.x);
        b = {truncate_to_screen(xx), box.y2};
        crosses = crosses || between_either_way(xx, box.x1, box.x2);
    }
    return crosses;
}

bool cut_segment_for_drawing(ScreenPoint& a, ScreenPoint& b, Clip clip) {
    if (clip == Clip::to_map) return clip_screen_segment(map_clip_window_box(), a, b);
    if (fits_16_bits(a.x) && fits_16_bits(a.y) && fits_16_bits(b.x) && fits_16_bits(b.y)) return true;
    constexpr ScreenBox sixteen_bits{SCREEN_COORD_16_MIN, SCREEN_COORD_16_MIN, SCREEN_COORD_16_MAX, SCREEN_COORD_16_MAX};
    return clip_screen_segment(sixteen_bits, a, b);
}
