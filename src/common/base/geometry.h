// Geometry on map coordinates shared by the map program and the street-file utilities: ordering and growing
// boxes, clipping a segment against a box, the side on which a point leaves a box, limiting values to the map
// range, distances, and the eight-sector compass direction.
//
// Map coordinates are int16 map units; valid points lie in 1..32000 on both axes, y growing southwards (a smaller
// y is further north). A box has two corners in any order unless a function says otherwise; a normalised box has
// x1 <= x2 and y1 <= y2. The arithmetic is done in doubles in a fixed order, because the street-file utilities'
// output depends on every truncation.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(Point, Point) = default;
};

struct Box {
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

inline constexpr std::int16_t MAP_COORD_MIN = 1;
inline constexpr std::int16_t MAP_COORD_MAX = 32000;

void swap_shorts(std::int16_t& a, std::int16_t& b);
void normalize_box(Box& box);

// An all-zero box counts as empty and becomes the point itself.
void extend_box(Point point, Box& box);

[[nodiscard]] Point clamp_to_box(Point point, Box box);
[[nodiscard]] std::int16_t clamp_map_coord(std::int64_t value);

// The key-pad digit of the direction in which a point leaves a box; the x tests come first.
enum class BoxSide : char { inside = 0, left = '4', right = '6', north = '8', south = '2' };
[[nodiscard]] BoxSide point_outside_box(Box box, Point point);

// True when some part of the segment lies in the box (edges included); the end points are then clipped to it,
// possibly swapped. The box is taken as (xmin, ymin)-(xmax, ymax) as it stands, not reordered. After false the
// end points are left as they were, or partly clipped, and mean nothing.
[[nodiscard]] bool segment_crosses_box(Box box, Point& a, Point& b);
// The same test on copies.
[[nodiscard]] bool segment_crosses_box_args(Box box, Point a, Point b);

[[nodiscard]] bool point_equals(Point a, Point b);

// The end point that segment A-B shares with segment C-D; A is tried first, each against C, then D.
[[nodiscard]] std::optional<Point> shared_end_point(Point a, Point b, Point c, Point d);

// In map units.
[[nodiscard]] double point_distance(Point a, Point b);

enum class DistanceUnits { miles, kilometres };
inline constexpr double KILOMETRES_PER_MILE = 1.6093;
// mile_scale is the miles per 1000 map units of the map shown.
[[nodiscard]] double map_distance(Point a, Point b, double mile_scale, DistanceUnits units);

struct SegmentDistance {
    double distance = 0;  // map units, from the point to the foot
    Point foot;
};
// The foot is the perpendicular foot on the line through A and B moved into the bounding box of the segment:
// beyond the end of a slanted segment it is a corner of that box rather than the nearer end point.
[[nodiscard]] SegmentDistance point_segment_distance(Point p, Point a, Point b);

struct CompassHeading {
    int sector = 0;  // 0 north, then clockwise in eighths of a turn to 7 northwest
    std::string_view word;
};
[[nodiscard]] CompassHeading compass_direction(Point from, Point to);
