// Clips a segment against a box, for any width of coordinate: the map's 16-bit units and the screen's wide
// pixels go through the same steps, so that a drawing that is cut wide agrees with the map geometry wherever
// the values fit 16 bits.
#pragma once

#include <utility>

// Slope of a vertical segment, and inverse slope of a horizontal one.
inline constexpr double CLIP_STEEP_SLOPE = 16000.0;

template <typename Coord>
[[nodiscard]] bool clip_value_between(double value, Coord a, Coord b) {
    const auto low = static_cast<double>(a < b ? a : b);
    const auto high = static_cast<double>(a < b ? b : a);
    return low <= value && value <= high;
}

// True when some part of the segment lies in the box (xmin, ymin)-(xmax, ymax), edges included; the ends are
// then clipped to it, possibly swapped. Quick rejection and acceptance leave them as they were. Each crossing
// moves an end onto the edge, so the next edge is measured from the moved end; `truncate` makes a coordinate
// of a computed crossing.
template <typename Coord, typename PointType, typename Truncate>
[[nodiscard]] bool clip_segment_to_box(Coord xmin, Coord ymin, Coord xmax, Coord ymax, PointType& a, PointType& b,
                                       Truncate truncate) {
    if ((a.x < xmin && b.x < xmin) || (a.x > xmax && b.x > xmax) || (a.y > ymax && b.y > ymax) ||
        (a.y < ymin && b.y < ymin))
        return false;
    const auto inside = [&](const PointType& p) { return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax; };
    if (inside(a) && inside(b)) return true;

    double slope = 0;
    double inverse = CLIP_STEEP_SLOPE;
    if (a.y != b.y) {
        if (a.x == b.x) {
            slope = CLIP_STEEP_SLOPE;
            inverse = 0;
        } else {
            slope = static_cast<double>(b.y - a.y) / static_cast<double>(b.x - a.x);
            inverse = 1 / slope;
        }
    }

    bool crosses = false;
    if (a.x > b.x) std::swap(a, b);
    if (a.x <= xmin && xmin <= b.x) {
        const double yy = static_cast<double>(xmin - a.x) * slope + static_cast<double>(a.y);
        a = {xmin, truncate(yy)};
        crosses = crosses || clip_value_between(yy, ymin, ymax);
    }
    if (a.x <= xmax && xmax <= b.x) {
        const double yy = static_cast<double>(xmax - a.x) * slope + static_cast<double>(a.y);
        b = {xmax, truncate(yy)};
        crosses = crosses || clip_value_between(yy, ymin, ymax);
    }
    if (a.y > b.y) std::swap(a, b);
    if (a.y <= ymin && ymin <= b.y) {
        const double xx = static_cast<double>(ymin - a.y) * inverse + static_cast<double>(a.x);
        a = {truncate(xx), ymin};
        crosses = crosses || clip_value_between(xx, xmin, xmax);
    }
    if (a.y <= ymax && ymax <= b.y) {
        const double xx = static_cast<double>(ymax - a.y) * inverse + static_cast<double>(a.x);
        b = {truncate(xx), ymax};
        crosses = crosses || clip_value_between(xx, xmin, xmax);
    }
    return crosses;
}
