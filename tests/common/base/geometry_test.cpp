/*
 * Checks the box, segment, distance and compass helpers against values worked out by hand, mostly
 * through tables of cases run in one loop. Helpers that change their arguments get local copies,
 * so the table keeps the input for the failure message. Some boxes are given with reversed
 * corners, because the helpers are expected to order them before use. Whole-number results are
 * compared exactly, while distances that may round use EXPECT_DOUBLE_EQ.
 */
#include "common/base/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string_view>
#include <vector>

// Both printers stand outside the unnamed namespace so that GoogleTest finds them by
// argument-dependent lookup. Moved inside it, they would no longer be found from there, and
// failures would not show the coordinates this way.
std::ostream& operator<<(std::ostream& out, Point p) { return out << '(' << p.x << ", " << p.y << ')'; }
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << '(' << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ')';
}

namespace {

TEST(Boxes, ExtendBoxGrowsANormalisedBox) {
    struct Case {
        Box box;
        Point point;
        Box grown;
    };
    // In the third row (10, 20) and (0, 5) are first ordered to (0, 5)-(10, 20); the point (15, 3)
    // then moves the right edge to 15 and the top to 3. In the last row the point already lies
    // inside, so just the ordering shows.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, {7, 9}, {7, 9, 7, 9}},          // the empty box becomes the point
        {{0, 0, 0, 5}, {7, 9}, {0, 0, 7, 9}},          // one nonzero value: a real box that holds 0
        {{10, 20, 0, 5}, {15, 3}, {0, 3, 15, 20}},     // reversed corners are ordered first
        {{10, 20, 0, 5}, {4, 6}, {0, 5, 10, 20}},
    };
    for (const Case& c : cases) {
        Box box = c.box;
        extend_box(c.point, box);
        EXPECT_EQ(box, c.grown) << c.box << " with " << c.point;
    }
}

TEST(Boxes, ClampToBoxTakesCornersInAnyOrder) {
    // The corners span x 10 to 20 and y 30 to 40. Each axis is clamped by itself, so (5, 50) has
    // its x raised to 10 and its y lowered to 40.
    const Box reversed{20, 40, 10, 30};
    EXPECT_EQ(clamp_to_box({5, 50}, reversed), (Point{10, 40}));
    EXPECT_EQ(clamp_to_box({25, 35}, reversed), (Point{20, 35}));
    EXPECT_EQ(clamp_to_box({15, 0}, reversed), (Point{15, 30}));
}

TEST(Boxes, ClampMapCoordKeepsTheMapRange) {
    struct Case {
        std::int64_t value;
        std::int16_t clamped;
    };
    // The range is 1 to 32000, so 0 is not a valid result. The low 32 bits of 1 << 40 are all
    // zero: narrowing the value before clamping it would give 1 instead of 32000.
    const std::vector<Case> cases = {
        {32000, 32000}, {32001, 32000}, {0, 1}, {-5, 1}, {1, 1}, {15000, 15000}, {std::int64_t{1} << 40, 32000},
        {std::numeric_limits<std::int32_t>::min(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(clamp_map_coord(c.value), c.clamped) << c.value;
}

TEST(Boxes, PointOutsideBoxTestsXFirst) {
    const Box box{20, 20, 10, 10};  // normalised first
    struct Case {
        Point point;
        BoxSide side;
    };
    // Y grows downwards, so a y below 10 is north. Edges belong to the box: (10, 20) is a corner
    // and still counts as inside.
    const std::vector<Case> cases = {
        {{5, 5}, BoxSide::left},    // left of and above: the x test decides
        {{25, 25}, BoxSide::right}, {{15, 5}, BoxSide::north}, {{15, 25}, BoxSide::south},
        {{10, 20}, BoxSide::inside}, {{15, 15}, BoxSide::inside},
    };
    for (const Case& c : cases) EXPECT_EQ(point_outside_box(box, c.point), c.side) << c.point;
    EXPECT_EQ(static_cast<char>(BoxSide::north), '8');
}

// The end points are expected even where nothing crosses, because the function works on them in
// place and may already have moved one before it rejects the segment.
struct ClipCase {
    std::string_view what;
    Point a, b;
    bool crosses;
    Point clipped_a, clipped_b;
};

TEST(SegmentCrossesBox, ClipsToTheBoxEdgesIncluded) {
    const Box box{10, 10, 20, 20};
    // In the last row the slope is 1, so the right edge x = 20 is met at y = 4, above the box: the
    // result is false, but b has become (20, 4). Segments that are cut come out ordered, as the
    // horizontal one given from right to left shows, while one wholly inside keeps its direction.
    const std::vector<ClipCase> cases = {
        {"wholly north", {0, 5}, {30, 2}, false, {0, 5}, {30, 2}},
        {"wholly inside, kept as given", {18, 15}, {12, 12}, true, {18, 15}, {12, 12}},
        {"horizontal through", {30, 15}, {0, 15}, true, {10, 15}, {20, 15}},
        {"vertical through", {15, 30}, {15, 0}, true, {15, 10}, {15, 20}},
        {"diagonal through", {0, 0}, {30, 30}, true, {10, 10}, {20, 20}},
        {"ends inside", {0, 15}, {15, 15}, true, {10, 15}, {15, 15}},
        {"vertical on the left edge", {10, 5}, {10, 15}, true, {10, 10}, {10, 15}},
        {"touches a corner", {15, 5}, {25, 15}, true, {20, 10}, {20, 10}},
        {"passes a corner outside", {16, 0}, {30, 14}, false, {16, 0}, {20, 4}},
    };
    for (const ClipCase& c : cases) {
        Point a = c.a, b = c.b;
        EXPECT_EQ(segment_crosses_box(box, a, b), c.crosses) << c.what;
        EXPECT_EQ(a, c.clipped_a) << c.what;
        EXPECT_EQ(b, c.clipped_b) << c.what;
    }
}

// The right edge is measured from the truncated left crossing, not from the original end; worked by hand:
// slope -1/3, left crossing y = 26.67 -> 26, right crossing 26 - 3.33 = 22.67 -> 22 (the line itself gives 23.33),
// then the points are ordered by y.
TEST(SegmentCrossesBox, EachCrossingStartsFromTheTruncatedOne) {
    Point a{0, 30}, b{30, 20};
    EXPECT_TRUE(segment_crosses_box({10, 1, 20, 40}, a, b));
    EXPECT_EQ(a, (Point{20, 22}));
    EXPECT_EQ(b, (Point{10, 26}));
}

TEST(SegmentCrossesBox, ArgsFormLeavesTheCallersPoints) {
    const Point a{0, 15}, b{30, 15};
    EXPECT_TRUE(segment_crosses_box_args({10, 10, 20, 20}, a, b));
    // The same segment has an end moved by the in-place form; here the points are temporaries,
    // which this form must accept.
    EXPECT_FALSE(segment_crosses_box_args({10, 10, 20, 20}, {16, 0}, {30, 14}));
}

TEST(SharedEndPoint, FindsTheCommonEnd) {
    EXPECT_EQ(shared_end_point({1, 1}, {5, 5}, {5, 5}, {9, 1}), (Point{5, 5}));
    EXPECT_EQ(shared_end_point({1, 1}, {5, 5}, {9, 1}, {1, 1}), (Point{1, 1}));
    EXPECT_EQ(shared_end_point({1, 1}, {5, 5}, {5, 5}, {1, 1}), (Point{1, 1}));  // A is tried first
    // Each near miss agrees in x alone, (5, 6) with (5, 5) and (1, 2) with (1, 1). Both
    // coordinates must match.
    EXPECT_EQ(shared_end_point({1, 1}, {5, 5}, {5, 6}, {1, 2}), std::nullopt);
}

TEST(Distances, PointDistanceOfIdenticalPointsIsZero) {
    EXPECT_EQ(point_distance({3, 4}, {3, 4}), 0.0);
    EXPECT_EQ(point_distance({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(point_distance({-32768, 0}, {32767, 0}), 65535.0);  // no 16-bit overflow
}

TEST(Distances, MapDistanceInMilesOrKilometres) {
    EXPECT_DOUBLE_EQ(map_distance({1000, 1000}, {2000, 1000}, 5.0, DistanceUnits::miles), 5.0);
    // The points are 1000 units apart, which is 5 miles at this scale, and 5 * 1.6093 = 8.0465. A
    // more exact factor such as 1.609344 would give 8.04672 and fail.
    EXPECT_DOUBLE_EQ(map_distance({1000, 1000}, {2000, 1000}, 5.0, DistanceUnits::kilometres), 8.0465);
    EXPECT_EQ(map_distance({1000, 1000}, {1000, 1000}, 5.0, DistanceUnits::kilometres), 0.0);
}

TEST(Distances, PointSegmentDistanceToTheFootInTheSegmentsBox) {
    struct Case {
        std::string_view what;
        Point p, a, b;
        Point foot;
        double distance;
    };
    // Beyond the end, the perpendicular from (15, 3) would land at (15, 0); the foot is held at
    // the end (10, 0), giving the square root of 25 + 9. That segment also runs backwards, so the
    // order of its ends must not matter.
    const std::vector<Case> cases = {
        {"above a horizontal segment", {5, 5}, {0, 0}, {10, 0}, {5, 0}, 5.0},
        {"beyond its end", {15, 3}, {10, 0}, {0, 0}, {10, 0}, std::sqrt(34.0)},
        {"beside a vertical segment", {0, 4}, {5, 10}, {5, 0}, {5, 4}, 5.0},
        {"off a diagonal", {0, 10}, {0, 0}, {10, 10}, {5, 5}, std::sqrt(50.0)},
        {"on the segment", {4, 4}, {0, 0}, {10, 10}, {4, 4}, 0.0},
    };
    for (const Case& c : cases) {
        const SegmentDistance found = point_segment_distance(c.p, c.a, c.b);
        EXPECT_EQ(found.foot, c.foot) << c.what;
        EXPECT_DOUBLE_EQ(found.distance, c.distance) << c.what;
    }
}

TEST(CompassDirection, EightSectorsNorthUp) {
    struct Case {
        Point to;
        int sector;
        std::string_view word;
    };
    // Sectors count clockwise from north in steps of 45 degrees. Directions need not be exact:
    // (200, 90) lies about 6 degrees above due east and is still sector 2. A point equal to the
    // start has no direction and is given as east.
    const std::vector<Case> cases = {
        {{100, 50}, 0, "north"},     {{150, 50}, 1, "northeast"}, {{150, 100}, 2, "east"},
        {{150, 150}, 3, "southeast"}, {{100, 150}, 4, "south"},   {{50, 150}, 5, "southwest"},
        {{50, 100}, 6, "west"},       {{50, 50}, 7, "northwest"}, {{100, 100}, 2, "east"},
        {{200, 90}, 2, "east"},       {{105, 0}, 0, "north"},     {{0, 105}, 6, "west"},
    };
    for (const Case& c : cases) {
        const CompassHeading heading = compass_direction({100, 100}, c.to);
        EXPECT_EQ(heading.sector, c.sector) << c.to;
        EXPECT_EQ(heading.word, c.word) << c.to;
    }
}

}  // namespace
