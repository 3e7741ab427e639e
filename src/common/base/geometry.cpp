/*
 * Works on 16-bit map points in wider arithmetic and narrows each result to a coordinate at the
 * end. The box tests normalise a copy of their box, extend_box normalises the caller's, and the
 * segment clip takes its box unordered. Distances build on one another: map_distance scales
 * point_distance, while point_segment_distance measures to the truncated foot it returns, so the
 * two always agree.
 */
#include "common/base/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/base/segment_clip.h"

namespace {

// Truncates towards zero as a cast would, held to the 32-bit range so that no value is undefined.
std::int32_t truncate_wide(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

// Results that are clipped to the map or to a segment narrow here, once; a wider value wraps as the 16-bit
// store did.
std::int16_t truncate_short(double value) { return static_cast<std::int16_t>(truncate_wide(value)); }

double square(double value) { return value * value; }

// Zero, negative and NaN sums all give 0.
double root_of_positive(double s) { return s > 0 ? std::sqrt(s) : 0; }

}  // namespace

void swap_shorts(std::int16_t& a, std::int16_t& b) { std::swap(a, b); }

void normalize_box(Box& box) {
    if (box.x1 > box.x2) swap_shorts(box.x1, box.x2);
    if (box.y1 > box.y2) swap_shorts(box.y1, box.y2);
}

void extend_box(Point point, Box& box) {
    if (box == Box{}) {
        box = {point.x, point.y, point.x, point.y};
        return;
    }
    // Without this, a reversed box would lose its extent: x1 = 9, x2 = 4 and point x = 6 would end
    // as 6 and 6 instead of 4 and 9.
    normalize_box(box);
    box.x1 = std::min(box.x1, point.x);
    box.x2 = std::max(box.x2, point.x);
    box.y1 = std::min(box.y1, point.y);
    box.y2 = std::max(box.y2, point.y);
}

Point clamp_to_box(Point point, Box box) {
    // std::clamp is undefined when its low limit exceeds the high one, so the corners must be in
    // order first.
    normalize_box(box);
    return {std::clamp(point.x, box.x1, box.x2), std::clamp(point.y, box.y1, box.y2)};
}

std::int16_t clamp_map_coord(std::int64_t value) {
    if (value > MAP_COORD_MAX) return MAP_COORD_MAX;
    if (value <= 0) return MAP_COORD_MIN;
    return static_cast<std::int16_t>(value);
}

BoxSide point_outside_box(Box box, Point point) {
    normalize_box(box);
    // A point off a corner reports its x side: for the box (10,10)-(20,20), point (5,5) gives
    // left, not north. Points on an edge are inside.
    if (point.x < box.x1) return BoxSide::left;
    if (point.x > box.x2) return BoxSide::right;
    if (point.y < box.y1) return BoxSide::north;
    if (point.y > box.y2) return BoxSide::south;
    return BoxSide::inside;
}

bool segment_crosses_box(Box box, Point& a, Point& b) {
    return clip_segment_to_box(box.x1, box.y1, box.x2, box.y2, a, b, truncate_short);
}

bool segment_crosses_box_args(Box box, Point a, Point b) { return segment_crosses_box(box, a, b); }

bool point_equals(Point a, Point b) { return a == b; }

std::optional<Point> shared_end_point(Point a, Point b, Point c, Point d) {
    for (const Point end : {a, b}) {
        if (end == c || end == d) return end;
    }
    return std::nullopt;
}

double point_distance(Point a, Point b) {
    // Doubles are needed for the squares: a difference can reach 65535, whose square does not fit
    // 32 bits.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return root_of_positive(dx * dx + dy * dy);
}

double map_distance(Point a, Point b, double mile_scale, DistanceUnits units) {
    // For points 5000 units apart and a mile_scale of 2, this gives 10 miles, or 16.093
    // kilometres.
    const double miles = point_distance(a, b) * mile_scale * 0.001;
    return units == DistanceUnits::kilometres ? miles * KILOMETRES_PER_MILE : miles;
}

SegmentDistance point_segment_distance(Point p, Point a, Point b) {
    // With the ends in x order the divisor below is positive, and a slanted segment gives the same
    // foot whichever end comes first.
    if (a.x > b.x) std::swap(a, b);
    // The 1e-06 terms keep a vertical segment from dividing by zero.
    const double m = (b.y - a.y) / (static_cast<double>(b.x - a.x) + 1e-06);
    const double c = a.y - m * a.x;
    // The foot is where the line y = m * x + c meets its perpendicular through p; the added 0.5
    // makes the later truncation round to the nearest unit. For (10,10)-(100,10) and p = (30,50),
    // m is 0 and c is 10, so the foot is (30,10) and the distance 40.
    const double k = 1 / (square(m) + 1 + 1e-06);
    const double fx = ((p.y - c) * m + p.x) * k + 0.5;
    const double fy = (m * p.x + c + square(m) * p.y) * k + 0.5;

    // Clamping before truncating gives the same foot as the other way round, and keeps it within 16 bits.
    Box segment_box{a.x, a.y, b.x, b.y};
    // The swap above ordered only x; the clamp needs y in order too.
    normalize_box(segment_box);
    const auto limit = [](double value, std::int16_t low, std::int16_t high) {
        return truncate_short(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
    };
    const Point foot{limit(fx, segment_box.x1, segment_box.x2), limit(fy, segment_box.y1, segment_box.y2)};
    return {root_of_positive(square(foot.x - p.x) + square(foot.y - p.y)), foot};
}

CompassHeading compass_direction(Point from, Point to) {
    static constexpr std::array<std::string_view, 8> words = {"north", "northeast", "east", "southeast",
                                                              "south", "southwest", "west", "northwest"};
    const double dy = static_cast<double>(to.y) - from.y;
    double dx = static_cast<double>(to.x) - from.x;
    // A vertical direction then gives about -4 or 4. Two equal points give 0 and so count as east.
    if (dx == 0) dx = 1e-09;
    const double a = std::atan(dy / dx) * 16 / 6.2831852;  // sixteenths of a turn, -4 to 4

    int sector = 0;
    // The arctangent repeats every half turn, so the side of x decides between opposite sectors.
    // From (100,100), both (200,0) and (0,200) give -2: the first is sector 1, northeast, the
    // second sector 5, southwest.
    if (to.x >= from.x) {
        sector = a < -3 ? 0 : a < -1 ? 1 : a < 1 ? 2 : a <= 3 ? 3 : 4;
    } else {
        sector = a < -3 ? 4 : a < -1 ? 5 : a < 1 ? 6 : a <= 3 ? 7 : 0;
    }
    return {sector, words[sector]};
}
