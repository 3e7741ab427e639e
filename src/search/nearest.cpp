/*
 * Searches the streets and places in a small square around a point and keeps the nearest, or lists
 * them. Street searches go through walk_streets_near, which makes each street current before
 * calling the visitor, so visitors read current_street and not a record passed to them. Once a
 * walk is over, current_street need not be the street found, and a caller that wants its record
 * has to fetch it by number. The two near lists are shared results that the next search of their
 * kind overwrites.
 */
#include "search/nearest.h"

#include <algorithm>

#include "common/base/geometry.h"
#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "mapdata/street_walk.h"
#include "search/street_marks.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

// The -1 in the first slot makes the list empty until a search fills it; the zeros behind it lie
// past the end mark.
std::array<std::int16_t, NEAR_LIST_SLOTS> places_near_cursor{-1};
std::array<StreetNumber, NEAR_LIST_SLOTS> streets_near_cursor{StreetNumber{-1}};

namespace {

constexpr int NEAREST_STREET_SHIFT = 7;
constexpr int STREETS_NEAR_SHIFT = 6;
constexpr int SMALLEST_STREET_BOX = 2;
constexpr double NEAREST_PLACE_PART = 0.02;
constexpr double FARTHEST_STREET = 1e20;
constexpr double FARTHEST_PLACE = 10000000.0;

// The half sizes are at most 2 % of a view of 32000 units, so the box fits 16 bits.
Box box_around(Point centre, int half_size) {
    const auto edge = [](int value) { return static_cast<std::int16_t>(value); };
    return {edge(centre.x - half_size), edge(centre.y - half_size), edge(centre.x + half_size),
            edge(centre.y + half_size)};
}

int height_of(const Box& window) { return window.y2 - window.y1; }

// Routes run on the types 1 to 7, highways to walkways; 0 and 8 to 15 are duplicates and lines that are no
// streets.
bool is_route_street_type(int type) {
    constexpr int FIRST_ROUTE_TYPE = 1;
    constexpr int LAST_ROUTE_TYPE = 7;
    return type >= FIRST_ROUTE_TYPE && type <= LAST_ROUTE_TYPE;
}

// The number must be that of the current street, as the type is taken from current_street and the
// mark from the number. The marks stay untouched for StreetFilter::All, which is why they may be
// empty then.
bool passes_filter(StreetNumber number, StreetFilter filter, std::span<const std::uint8_t> marks) {
    if (filter == StreetFilter::All) return true;
    return is_route_street_type(current_street->street_type()) && street_marked(marks, number);
}

// Calls visit(number) with each shown street of the bands around the point's y, made current; the bands
// narrowed to the box and put back afterwards.
template <typename Visit> void walk_streets_near(const Box& box, const StreetWalkView& view, Visit visit) {
    // The computed bands are shared with other walks, so they are saved before being narrowed;
    // without the restoring call below, later walks of the view would see only this strip.
    const ComputedBands kept = computed_bands();
    compute_bands_for_y(view.window, box.y1, box.y2);
    for (const AreaNumber area : ALL_AREAS) {
        if (!area_descriptor(area).used() || !area_is_shown(area)) continue;
        // A negative index ends the walk of one area, and the next area starts afresh from
        // WALK_START.
        for (std::int32_t index = next_street_in_computed_band(WALK_START, area, view.shown_types); index >= 0;
             index = next_street_in_computed_band(index, area, view.shown_types))
            visit(street_number(area, index));
    }
    restore_computed_bands(kept);
}

}  // namespace

std::optional<NearestStreet> find_nearest_street(Point near, const StreetWalkView& view, StreetFilter filter,
                                                 std::span<const std::uint8_t> marks) {
    // A view 32000 units high gives 250; one 200 high gives 1, which is raised to 2 so that a
    // close view still has a box to hit.
    const int half_size = std::max(height_of(view.window) >> NEAREST_STREET_SHIFT, SMALLEST_STREET_BOX);
    const Box box = box_around(near, half_size);
    std::optional<NearestStreet> nearest;
    walk_streets_near(box, view, [&](StreetNumber number) {
        if (!passes_filter(number, filter, marks)) return;
        const auto [a, b] = current_street->ends();
        // The bands narrow the walk by y only, so streets far to the left or right still arrive
        // here and are dropped.
        if (!segment_crosses_box_args(box, a, b)) return;
        // Measured to the segment, not to its ends, so a long street passing close by wins even
        // when both ends are far away.
        const double distance = point_segment_distance(near, a, b).distance;
        if (distance < (nearest ? nearest->distance : FARTHEST_STREET)) nearest = NearestStreet{number, distance};
    });
    return nearest;
}

int collect_streets_near_cursor(Point near, const StreetWalkView& view) {
    const int half_size = std::max(height_of(view.window) >> STREETS_NEAR_SHIFT, SMALLEST_STREET_BOX);
    const Box box = box_around(near, half_size);
    int listed = 0;
    walk_streets_near(box, view, [&](StreetNumber number) {
        const auto [a, b] = current_street->ends();
        // Once 19 are listed the walk runs on without adding more, which leaves the last of the 20
        // slots for the end mark.
        if (listed < NEAR_LIST_CAPACITY && segment_crosses_box_args(box, a, b))
            streets_near_cursor[static_cast<std::size_t>(listed++)] = number;
    });
    streets_near_cursor[static_cast<std::size_t>(listed)] = StreetNumber{-1};
    return listed;
}

int find_nearest_place_at(Point near) {
    // The height comes from the view on screen, not from a view passed in. A height of 30 gives
    // 0.6, cut to 0 and raised to 1.
    const int half_size = std::max(static_cast<int>(NEAREST_PLACE_PART * height_of(map_view.window)), 1);
    const Box box = box_around(near, half_size);
    double best = FARTHEST_PLACE;
    int nearest = -1;
    int listed = 0;
    for (int index = 0; index < place_count; ++index) {
        const PlaceRecord& place = place_table[static_cast<std::size_t>(index)];
        if (point_outside_box(box, place.point()) != BoxSide::inside || place.not_drawn) continue;
        // A full list does not stop the search: a 20th place in the box can still be the nearest,
        // and is then returned without being in places_near_cursor.
        if (listed < NEAR_LIST_CAPACITY)
            places_near_cursor[static_cast<std::size_t>(listed++)] = static_cast<std::int16_t>(index);
        const double distance = map_distance(near, place.point(), mile_scale, metric_units_in_use(settings));
        if (distance < best) best = distance, nearest = index;
    }
    places_near_cursor[static_cast<std::size_t>(listed)] = -1;
    return nearest;
}

int find_nearest_place() { return find_nearest_place_at(map_cursor); }

void snap_cursor_to_street_end() {
    const std::optional<NearestStreet> nearest = find_nearest_street(map_cursor, street_walk_view(), StreetFilter::All);
    // The walk went on past the nearest street, so its record is made current again before its
    // ends are read. If that fails, the cursor stays.
    if (!nearest || !fetch_street(nearest->number)) return;
    const auto [a, b] = current_street->ends();
    // The street was chosen by its segment, so the end taken may lie well outside the search box.
    map_cursor = point_distance(map_cursor, a) < point_distance(map_cursor, b) ? a : b;
}
