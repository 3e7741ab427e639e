// Where two streets of KV-NODE cross away from their ends: the tests that decide whether a pair is cut, and
// the crossing point. Every step is done in doubles in a fixed order, because the cut sets depend on each
// truncation.
#pragma once

#include <optional>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"

// A street whose two ends are equal takes no part in the cutting.
[[nodiscard]] bool street_has_length(const StreetRecord& street);

[[nodiscard]] Box street_box(const StreetRecord& street);

// The street's box, normalised and grown by 1 on every side; at the edge of the 16-bit range it grows only
// to the limit.
[[nodiscard]] Box grown_street_box(const StreetRecord& street);

// The cheap filter of the pair loop: false when street Q lies wholly more than 2 units north or south of P.
[[nodiscard]] bool street_within_y_reach(const StreetRecord& p, const StreetRecord& q);

// Stands for the run of a vertical street.
inline constexpr double STREET_RUN_OF_VERTICAL = 1e-12;

[[nodiscard]] inline double street_slope(const StreetRecord& street) {
    const double run = street.xb == street.xa ? STREET_RUN_OF_VERTICAL : static_cast<double>(street.xb - street.xa);
    return static_cast<double>(street.yb - street.ya) / run;
}

// True when P's slope lies in the closed interval from 0.98 to 1.02 times Q's: the pair is never cut. Equal
// slopes are always parallel, since the rounding of the two products keeps their order.
[[nodiscard]] inline bool slopes_parallel(double slope_p, double slope_q) {
    constexpr double low_factor = 0.98;
    constexpr double high_factor = 1.02;
    const double low = slope_q < 0 ? high_factor * slope_q : low_factor * slope_q;
    const double high = slope_q < 0 ? low_factor * slope_q : high_factor * slope_q;
    return low <= slope_p && slope_p <= high;
}

// The point where P and Q cross, truncated toward zero; nothing when an end of P lies within 2 units of an
// end of Q, when either misses the other's grown box, when they are parallel within 2 % of Q's slope, or
// when the point lies outside either grown box. The order matters: P is the street of the outer loop.
[[nodiscard]] std::optional<Point> segments_intersect(const StreetRecord& p, const StreetRecord& q);
