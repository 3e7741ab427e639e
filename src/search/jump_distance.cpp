#include "search/jump_distance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/base/geometry.h"
#include "common/console/command_bar.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/value_prompts.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_numbers.h"
#include "search/nearest.h"
#include "view/cursor_pick_loop.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_window.h"

namespace {

constexpr double FEET_PER_MILE = 5280;
constexpr double KM_PER_MILE = 1.6093;
// Lengths below this count as none: a walk neither divides by them nor stops inside them.
constexpr double SHORTEST_LENGTH = 0.000001;

struct JumpSegment {
    Point a;
    Point b;
    bool used = false;  // taken by the current walk
};

// The collected street, in the order of the walk over the bands, and its segments by end point: each pair is
// an end's key and its segment's index, sorted, so that the segments at a point come in collection order.
struct JumpStreet {
    std::vector<JumpSegment> segments;
    std::size_t start = 0;  // the segment under the cursor
    std::vector<std::pair<std::uint32_t, std::size_t>> by_end;
};

std::uint32_t point_key(Point point) {
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(point.x)) << 16 |
           static_cast<std::uint16_t>(point.y);
}

void index_segment_ends(JumpStreet& street) {
    street.by_end.reserve(2 * street.segments.size());
    for (std::size_t index = 0; index < street.segments.size(); ++index) {
        street.by_end.emplace_back(point_key(street.segments[index].a), index);
        street.by_end.emplace_back(point_key(street.segments[index].b), index);
    }
    std::ranges::sort(street.by_end);
}

double miles_between(Point a, Point b) { return map_distance(a, b, mile_scale, DistanceUnits::miles); }

// from + (to - from) x length / whole, each coordinate truncated.
Point point_along(Point from, Point to, double length, double whole) {
    const auto along = [&](std::int16_t start, std::int16_t end) {
        return static_cast<std::int16_t>(std::trunc(start + (end - start) * length / whole));
    };
    return {along(from.x, to.x), along(from.y, to.y)};
}

// The far end of the first segment not yet taken, in collection order, that has an end at the point; that
// segment is taken. A segment whose end A lies at the point has its end B as far end.
std::optional<Point> take_connected_segment(JumpStreet& street, Point at) {
    const std::uint32_t key = point_key(at);
    auto entry = std::ranges::lower_bound(street.by_end, std::pair{key, std::size_t{0}});
    for (; entry != street.by_end.end() && entry->first == key; ++entry) {
        JumpSegment& segment = street.segments[entry->second];
        if (segment.used) continue;
        segment.used = true;
        return segment.a == at ? segment.b : segment.a;
    }
    return std::nullopt;
}

enum class WalkDirection { towards_a, towards_b };

// Walks the distance in miles from the cursor, first to the starting segment's end in the direction, then on
// through connected segments, drawing what it walks thick. True when the point reached lies in the view:
// the cursor is then there, its cross drawn.
bool walk_distance(JumpStreet& street, WalkDirection direction, double distance) {
    for (JumpSegment& segment : street.segments) segment.used = false;
    const JumpSegment& start = street.segments[street.start];
    street.segments[street.start].used = true;
    const Point from = map_cursor;
    Point at = direction == WalkDirection::towards_a ? start.a : start.b;
    double walked = miles_between(from, at);
    Point last_piece_from = from;
    Point reached;
    if (distance < walked) {
        if (walked < SHORTEST_LENGTH) return false;
        reached = point_along(from, at, distance, walked);
    } else {
        draw_thick_segment(from, at);
        for (;;) {
            const std::optional<Point> far_end = take_connected_segment(street, at);
            if (!far_end) return false;
            const double length = miles_between(at, *far_end);
            if (walked + length > distance) {
                if (length < SHORTEST_LENGTH) continue;
                reached = point_along(at, *far_end, distance - walked, length);
                last_piece_from = at;
                break;
            }
            draw_thick_segment(at, *far_end);
            walked += length;
            at = *far_end;
        }
    }
    if (point_outside_box(map_view.window, reached) != BoxSide::inside) return false;
    draw_thick_segment(last_piece_from, reached);
    map_cursor = reached;
    draw_map_cursor(map_cursor);
    return true;
}

void draw_jump_segments(const JumpStreet& street) {
    for (const JumpSegment& segment : street.segments) draw_thick_segment(segment.a, segment.b);
}

// The street under the cursor, drawn thick, with the cursor moved to the foot point on its segment; nothing,
// after a notice, when the cursor is not on a street.
std::optional<JumpStreet> load_named_segments() {
    show_prompt_line("Loading street segments, one moment please...");
    const StreetWalkView view = street_walk_view();
    const std::optional<NearestStreet> nearest = find_nearest_street(map_cursor, view, StreetFilter::All);
    if (!nearest || !fetch_street(nearest->number)) {
        (void)show_message_wait(JUMP_NOT_ON_A_STREET);
        return std::nullopt;
    }
    const StreetRecord under_cursor = *current_street;
    map_cursor = point_segment_distance(map_cursor, under_cursor.end_a(), under_cursor.end_b()).foot;
    const StreetLocation start = split_street_number(nearest->number);
    JumpStreet street;
    bool start_collected = false;
    const auto collect = [&](const StreetRecord& segment) {
        street.segments.push_back({segment.end_a(), segment.end_b()});
        draw_thick_segment(segment.end_a(), segment.end_b());
    };
    (void)walk_shown_streets(view, [&](AreaNumber area, std::int32_t index) {
        const StreetRecord& segment = *current_street;
        if (area != start.area || segment.name_number != under_cursor.name_number ||
            segment.street_type() != under_cursor.street_type())
            return true;
        if (index == start.index && !start_collected) {
            street.start = street.segments.size();
            start_collected = true;
        }
        collect(segment);
        return true;
    });
    // The nearest street may reach the box around a cursor at the view's edge from beyond the bands.
    if (!start_collected) {
        street.start = street.segments.size();
        collect(under_cursor);
    }
    index_segment_ends(street);
    return street;
}

// The distance asked for, in miles; nothing when the user cancelled or it was refused.
std::optional<double> ask_jump_distance() {
    double distance = 0;
    if (!ask_real(distance, "distance")) return std::nullopt;
    if (distance < 0) {
        (void)show_message_wait(NUMBER_OUT_OF_RANGE);
        return std::nullopt;
    }
    switch (command_prompt(BarChoice::any_key, JUMP_UNIT_BAR)) {
    case KEY_ESC: return std::nullopt;
    case 'F': return distance / FEET_PER_MILE;
    case 'K': return distance / KM_PER_MILE;
    default: return distance;
    }
}

void walk_both_ways(JumpStreet& street, double distance) {
    restore_screen();
    const Point foot = map_cursor;
    const bool found_towards_a = walk_distance(street, WalkDirection::towards_a, distance);
    if (found_towards_a && command_prompt(BarChoice::any_key, JUMP_FOUND_BAR) == KEY_ESC) return;
    map_cursor = foot;
    restore_screen();
    const bool found_towards_b = walk_distance(street, WalkDirection::towards_b, distance);
    if (found_towards_b) (void)show_message_wait("Distance found.");
    if (found_towards_a || found_towards_b) return;
    restore_screen();
    draw_jump_segments(street);
    (void)show_message_wait(JUMP_TOO_LONG);
}

}  // namespace

void jump_distance() {
    // After ESC the command goes on from wherever the user left the cursor.
    (void)select_point_prompt("Select a starting point:");
    const std::optional<double> distance = ask_jump_distance();
    if (!distance) return;
    std::optional<JumpStreet> street = load_named_segments();
    if (!street) return;
    walk_both_ways(*street, *distance);
    restore_screen();
}
