// The street of a leg entered by hand: which routable street joins two points that the user set. Streets of
// types 1 to 7 that cross a box around the two points and run in about the same direction as the line between
// them are the candidates; one candidate is the street, and among several the streets nearest to five points
// sampled along the line vote. A rule over the loaded streets and the view, without a screen.
#pragma once

#include "common/base/geometry.h"
#include "mapdata/street_numbers.h"
#include "search/street_marks.h"

// A segment's or a line's slope, dy / dx; a vertical one counts as VERTICAL_SLOPE.
inline constexpr double VERTICAL_SLOPE = 16000;

[[nodiscard]] double line_slope(Point a, Point b);

// Whether the line's slope lies in the sector accepted for the segment's slope: the sectors overlap, so a
// street that bends a little still matches, and the way along the line does not matter.
[[nodiscard]] bool directions_match(Point segment_a, Point segment_b, Point line_a, Point line_b);

enum class BoxCandidates { none, one, several };
struct StreetsInBox {
    BoxCandidates found = BoxCandidates::none;
    StreetNumber only{-1};  // the one candidate
};

// Marks (after clearing every mark) each shown street of types 1 to 7 of the bands of the box whose part
// inside the box matches the direction of the line P-Q. The bands are put back as the walk found them.
[[nodiscard]] StreetsInBox find_streets_in_box(Box box, Point p, Point q, StreetMarks& marks);

// The routable street that joins P and Q; OFF_ROAD when none does, or when P and Q coincide. The box is the
// one P and Q span, widened on an axis where it is narrower than a 64th of the view's height (at least 5
// units) by that much on both sides. Among several candidates, the marked street nearest to each of the
// first five points sampled along P-Q, a fifth of the way apart from the smaller main coordinate on, wins
// by votes; equal votes go to the one sampled first, and a sample that finds none votes for OFF_ROAD.
[[nodiscard]] StreetNumber find_street_between(Point p, Point q);
