/*
 * Decides whether two streets cross away from their ends and where, working only from the records
 * passed in and keeping no state. The pair loop first asks for street length and y reach, then
 * hands the pair to segments_intersect. That refuses near ends, near-equal slopes and boxes that
 * are missed, solves the two line equations, and tests the truncated point against both grown
 * boxes.
 */
#include "utilities/kv-node/street_crossing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Two ends this close in both x and y count as one junction.
constexpr int NEAR_END_REACH = 2;
constexpr int Y_FILTER_REACH = 2;
constexpr int BOX_GROWTH = 1;
// Stands for a vanishing difference of slopes.
constexpr double TINY_DIVISOR = STREET_RUN_OF_VERTICAL;

// The sums arrive as int, so 32767 + 1 stays 32767 here; a plain cast would wrap it to -32768 and
// turn the box inside out.
std::int16_t saturate_short(int value) {
    return static_cast<std::int16_t>(std::clamp(value, int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

bool points_near(Point end, Point other) {
    return std::abs(other.x - end.x) <= NEAR_END_REACH && std::abs(other.y - end.y) <= NEAR_END_REACH;
}

// Two streets may meet with either end of each, so all four pairings are tried and one near pair
// is enough.
bool ends_near(const StreetRecord& p, const StreetRecord& q) {
    return points_near(p.end_a(), q.end_a()) || points_near(p.end_a(), q.end_b()) ||
           points_near(p.end_b(), q.end_a()) || points_near(p.end_b(), q.end_b());
}

// Nothing for a value that no 16-bit coordinate holds: such a point lies outside every box.
std::optional<std::int16_t> truncate_coordinate(double value) {
    // The bounds lie one beyond the short range because the cast drops the fraction: -32768.5
    // still becomes -32768. The negated form also refuses NaN, which fails every comparison.
    if (!(value > -32769.0 && value < 32768.0)) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace

bool street_has_length(const StreetRecord& street) { return street.end_a() != street.end_b(); }

Box street_box(const StreetRecord& street) {
    Box box{street.xa, street.ya, street.xb, street.yb};
    normalize_box(box);
    return box;
}

Box grown_street_box(const StreetRecord& street) {
    const Box box = street_box(street);
    return {saturate_short(box.x1 - BOX_GROWTH), saturate_short(box.y1 - BOX_GROWTH),
            saturate_short(box.x2 + BOX_GROWTH), saturate_short(box.y2 + BOX_GROWTH)};
}

bool street_within_y_reach(const StreetRecord& p, const StreetRecord& q) {
    const int low = std::min(p.ya, p.yb) - Y_FILTER_REACH;
    const int high = std::max(p.ya, p.yb) + Y_FILTER_REACH;
    // Both ends must lie on the same side to be refused. With P from y 10 to 20 the limits are 8
    // and 22: a Q from 0 to 100 passes although neither end is within them.
    const bool both_below = q.ya < low && q.yb < low;
    const bool both_above = q.ya > high && q.yb > high;
    return !both_below && !both_above;
}

std::optional<Point> segments_intersect(const StreetRecord& p, const StreetRecord& q) {
    // The tests that refuse a pair have no effects, so the cheap ones come first.
    if (ends_near(p, q)) return std::nullopt;
    const double slope_p = street_slope(p);
    const double slope_q = street_slope(q);
    if (slopes_parallel(slope_p, slope_q)) return std::nullopt;
    const Box box_p = grown_street_box(p);
    const Box box_q = grown_street_box(q);
    // Both directions are needed: a short Q from (90,5) to (95,12) lies inside the box of a
    // diagonal P from (0,0) to (100,100), yet P misses Q's box.
    if (!segment_crosses_box_args(box_p, q.end_a(), q.end_b())) return std::nullopt;
    if (!segment_crosses_box_args(box_q, p.end_a(), p.end_b())) return std::nullopt;
    // Each line is y = intercept + slope * x. For P from (0,0) to (10,10) and Q from (0,10) to
    // (10,0) the slopes are 1 and -1, the intercepts 0 and 10, so x is 10 / 2 = 5 and y is 5.
    const double intercept_p = p.ya - p.xa * slope_p;
    const double intercept_q = q.ya - q.xa * slope_q;
    const double difference = slope_p - slope_q;
    const double x = (intercept_q - intercept_p) / (std::abs(difference) > TINY_DIVISOR ? difference : TINY_DIVISOR);
    // The flatter line gives the better y.
    const double y = std::abs(slope_p) >= std::abs(slope_q) ? (x - q.xa) * slope_q + q.ya : (x - p.xa) * slope_p + p.ya;

    const std::optional<std::int16_t> cross_x = truncate_coordinate(x);
    const std::optional<std::int16_t> cross_y = truncate_coordinate(y);
    if (!cross_x || !cross_y) return std::nullopt;
    const Point crossing{*cross_x, *cross_y};
    // The equations describe endless lines, so the point must still be found within both streets.
    // It is the truncated point that is tested, as that is where the cut is made.
    if (point_outside_box(box_p, crossing) != BoxSide::inside) return std::nullopt;
    if (point_outside_box(box_q, crossing) != BoxSide::inside) return std::nullopt;
    return crossing;
}
