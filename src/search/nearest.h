// What lies near the map cursor: the nearest street, the nearest place and the places around it, and Join,
// which puts the cursor on the nearer end of the nearest street. The labels, the cursor loop and the editors
// point at the map through these searches. Each looks only at a small box around the cursor, a fraction of the
// view's height, and only at what the map shows: streets of the shown areas and types, drawn places.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/base/geometry.h"
#include "mapdata/street_numbers.h"
#include "mapdata/street_walk.h"

inline constexpr int NEAR_LIST_SLOTS = 20;
inline constexpr int NEAR_LIST_CAPACITY = NEAR_LIST_SLOTS - 1;

// The places in the box of the last find_nearest_place, at most 19 in table order, ended by -1.
extern std::array<std::int16_t, NEAR_LIST_SLOTS> places_near_cursor;
// The streets of the last search that lists streets near a point (the streets under the cursor, the hits of
// the house number search, the editors' choices): at most 19 global numbers in walking order, ended by -1.
extern std::array<StreetNumber, NEAR_LIST_SLOTS> streets_near_cursor;

// The streets that a search near a point looks at: every shown street, or only the marked ones among the
// shown streets of types 1 to 7, the streets a route can be built on (the marks in the layout of
// search/street_marks.h, made and filled by the caller).
enum class StreetFilter { All, MarkedOnly };

struct NearestStreet {
    StreetNumber number;
    double distance = 0;  // map units, from the point to the segment
};

// The street nearest the point among the view's shown streets that cross the box of half size view height /
// 128 (at least 2) around it; the first of equal distances wins. Nothing when none does. The walk narrows
// the bands of the areas to the box and then puts them back as it found them. The marks are read with
// StreetFilter::MarkedOnly only.
[[nodiscard]] std::optional<NearestStreet> find_nearest_street(Point near, const StreetWalkView& view,
                                                               StreetFilter filter,
                                                               std::span<const std::uint8_t> marks = {});

// Fills streets_near_cursor with the view's shown streets that cross the box of half size view height / 64
// (at least 2) around the point, the first 19 in walking order; the number listed. The bands are put back
// as the walk found them.
int collect_streets_near_cursor(Point near, const StreetWalkView& view);

// The index of the drawn place nearest the point inside the box of half size 2 % of the view height (at least
// 1) around it, the first of equal distances; -1 when none is. Fills places_near_cursor with the drawn
// places of the box in table order, the nearest one chosen among all of them.
[[nodiscard]] int find_nearest_place_at(Point near);
// The same around the cursor.
[[nodiscard]] int find_nearest_place();

// Join: the cursor moves to end A of the nearest street when it lies strictly nearer than end B, else to end B.
// With no street near, the cursor stays.
void snap_cursor_to_street_end();
