/*
 * Holds the map cursor and the rules that keep the view window usable. Commands store a wanted
 * window through the limiting setters, which neither order the corners nor touch the scales;
 * compute_view then orders it, derives the height from the width, sets the scales and pulls the
 * cursor inside. The Main Map fit gathers area borders and located places into one box before
 * shaping it. map_aspect is shared by all of this and holds the EGA value until set_map_aspect
 * runs.
 */
#include "view/view_window.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/console/message_line.h"
#include "common/display/adapter.h"
#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"

Point map_cursor{7500, 7500};
double map_aspect = 1.905 * 0.8125;
KeyCode cursor_step_key = KEY_NONE;
bool map_redrawn_by_scroll = false;

namespace {

constexpr double PIXEL_ASPECT = 0.8125;
// The map rows that the height of the view fills.
constexpr double CGA_VIEW_ROWS = 191.0;
constexpr double VIEW_ROWS = 335.0;
// The scales are fixed-point numbers with 16 fraction bits.
constexpr double FIXED_POINT_ONE = 65536.0;
constexpr double X_SCALE_FACTOR = 1.25;
// A cursor that leaves the view lands this part of the view's width inside the edge it passed.
constexpr double CURSOR_RETURN_PART = 0.1;

// Indexed by the distance from KEY_F1, so the order is that of the keys, coarsest first.
constexpr std::array<double, 10> CURSOR_STEP_PARTS = {0.1,   0.065, 0.04,  0.03,  0.02,
                                                      0.014, 0.01,  0.007, 0.004, 0.0015};
constexpr double DEFAULT_CURSOR_STEP_PART = 0.02;

// Only the size, 5000 by 5000, lasts, since fit_main_map centres it at once: a cursor at 7500
// gives 5000..10000.
constexpr Box EMPTY_MAIN_MAP{15000, 15000, 20000, 20000};
constexpr int PLACE_BOX_MARGIN = 100;

// A cursor coordinate brought back into [low, high] a tenth of the span inside the edge it passed.
std::int16_t cursor_inside(int value, int low, int high) {
    // In a view 1000..3000 the distance is 200, so a cursor at 500 lands at 1200 and one at 4000
    // at 2800.
    const double return_distance = std::abs(high - low) * CURSOR_RETURN_PART;
    if (value < low) return clamp_map_coord(static_cast<std::int64_t>(low + return_distance));
    if (value > high) return clamp_map_coord(static_cast<std::int64_t>(high - return_distance));
    return static_cast<std::int16_t>(value);
}

// The width held at MIN_VIEW_SPAN or more inside 1..32000, by moving the far corner, or the near one at 32000.
void widen_to_minimum(std::int64_t& low, std::int64_t& high) {
    if (high - low >= MIN_VIEW_SPAN) return;
    // For example 31995..31998 first becomes 31995..32005, then 31990..32000.
    high = low + MIN_VIEW_SPAN;
    if (high > MAP_COORD_MAX) {
        high = MAP_COORD_MAX;
        low = MAP_COORD_MAX - MIN_VIEW_SPAN;
    }
}

void set_transform_scales(std::int64_t height) {
    const double rows = adapter_is_cga() ? CGA_VIEW_ROWS : VIEW_ROWS;
    // A height of 0 counts as 1 to avoid dividing by zero. With 335 rows, a height of 1000 gives a
    // y scale of 21954 and, from that truncated value, an x scale of 27442.
    const double pixels_per_unit = rows / static_cast<double>(height > 0 ? height : 1);
    map_view.screen_scale_y = static_cast<std::int32_t>(pixels_per_unit * FIXED_POINT_ONE);
    map_view.screen_scale_x = static_cast<std::int32_t>(map_view.screen_scale_y * X_SCALE_FACTOR);
}

// Only 0,0 means no location; a place with one coordinate 0 still counts.
bool is_located(Point place) { return place.x != 0 || place.y != 0; }

// The main map's start box: the borders of the first loaded area, else a box around the first located place.
bool main_map_start_box(Box& box) {
    for (const AreaNumber area : ALL_AREAS) {
        if (!area_descriptor(area).used()) continue;
        const auto& borders = area_descriptor(area).header.main_map_borders;
        box = {borders[0], borders[1], borders[2], borders[3]};
        return true;
    }
    if (place_count < 2) return false;
    for (const PlaceRecord& record : places_in_use()) {
        const Point place = record.point();
        if (!is_located(place)) continue;
        // The margin gives a single place a box with some extent.
        box = {clamp_map_coord(place.x - PLACE_BOX_MARGIN), clamp_map_coord(place.y - PLACE_BOX_MARGIN),
               clamp_map_coord(place.x + PLACE_BOX_MARGIN), clamp_map_coord(place.y + PLACE_BOX_MARGIN)};
        return true;
    }
    return false;
}

void fit_box_to_aspect(Box& box) {
    const double width = box.x2 - box.x1;
    const double height = box.y2 - box.y1;
    const double left = box.x1, top = box.y1;
    std::int64_t x1 = box.x1, y1 = box.y1, x2 = box.x2, y2 = box.y2;
    // The left and top edges stay where possible. With an aspect near 1.548, a box at 1000,1000
    // that is 3000 wide and 1000 high grows down to y 2938; one 1000 wide and 2000 high grows
    // right to x 4095. If that would pass 32000, the full map width is taken.
    if (height < width / map_aspect) {
        y2 = static_cast<std::int64_t>(top + width / map_aspect);
    } else if (height * map_aspect + left > MAP_COORD_MAX) {
        x2 = MAP_COORD_MAX;
        x1 = 0;
        y2 = static_cast<std::int64_t>(MAP_COORD_MAX / map_aspect + top);
    } else {
        x2 = static_cast<std::int64_t>(height * map_aspect + left);
    }
    set_view_limited(x1, y1, x2, y2);
}

}  // namespace

double adapter_map_aspect() {
    switch (adapter_code) {
    case Adapter::cga: return 1.665 * PIXEL_ASPECT;
    case Adapter::ega: return 1.905 * PIXEL_ASPECT;
    case Adapter::hercules: break;
    }
    // Also the result for an adapter code that matches no case.
    return 2.159 * PIXEL_ASPECT;
}

void set_map_aspect() { map_aspect = adapter_map_aspect(); }

bool set_view_limited(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    Box& view = map_view.window;
    view = {clamp_map_coord(x1), clamp_map_coord(y1), clamp_map_coord(x2), clamp_map_coord(y2)};
    return view.x1 == x1 && view.y1 == y1 && view.x2 == x2 && view.y2 == y2;
}

void set_cursor_limited(std::int64_t x, std::int64_t y) { map_cursor = {clamp_map_coord(x), clamp_map_coord(y)}; }

void compute_view() {
    Box& view = map_view.window;
    // Must come first: widen_to_minimum takes reversed corners for a span that is too small.
    normalize_box(view);
    std::int64_t x1 = clamp_map_coord(view.x1), x2 = clamp_map_coord(view.x2);
    std::int64_t y1 = clamp_map_coord(view.y1), y2 = clamp_map_coord(view.y2);
    widen_to_minimum(x1, x2);
    widen_to_minimum(y1, y2);
    const double aspect = std::isfinite(map_aspect) && map_aspect > 0 ? map_aspect : adapter_map_aspect();
    y2 = static_cast<std::int64_t>(static_cast<double>(x2 - x1) / aspect + static_cast<double>(y1));
    // The scales use the height before it is limited, so a view cut off at the map's bottom edge
    // keeps its proportions: y 31000..32938 is scaled for 1938 rows of map, though the window ends
    // at 32000.
    set_transform_scales(y2 - y1);
    set_view_limited(x1, y1, x2, y2);

    const int cursor_x = std::abs(int{map_cursor.x});
    const int cursor_y = std::abs(int{map_cursor.y});
    map_cursor = {cursor_inside(cursor_x, view.x1, view.x2), cursor_inside(cursor_y, view.y1, view.y2)};
}

int cursor_step() {
    const double width = map_view.window.x2 - map_view.window.x1;
    int step = 0;
    // A width of 1000 gives 101 for F1, 2 for F10 and 20 by default.
    if (cursor_step_key >= KEY_F1 && cursor_step_key <= KEY_F10)
        step = static_cast<int>(width * CURSOR_STEP_PARTS[static_cast<size_t>(cursor_step_key - KEY_F1)]) + 1;
    else
        step = static_cast<int>(width * DEFAULT_CURSOR_STEP_PART);
    return step < 1 ? 1 : step;
}

bool center_view_at_cursor() {
    const Box& view = map_view.window;
    const auto half_width = static_cast<std::int64_t>((view.x2 - view.x1) * 0.5);
    const auto half_height = static_cast<std::int64_t>((view.y2 - view.y1) * 0.5);
    // Near an edge the view gets smaller instead of shifting: 2000 wide with the cursor at 500
    // becomes 1..1500, and the result is false.
    return set_view_limited(map_cursor.x - half_width, map_cursor.y - half_height, map_cursor.x + half_width,
                            map_cursor.y + half_height);
}

void fit_main_map() {
    show_prompt_line("One moment please... ");
    Box box;
    if (!main_map_start_box(box)) {
        map_view.window = EMPTY_MAIN_MAP;
        [[maybe_unused]] const bool fitted = center_view_at_cursor();
        return;
    }
    for (const AreaNumber area : ALL_AREAS) {
        if (!area_descriptor(area).used()) continue;
        const auto& borders = area_descriptor(area).header.main_map_borders;
        extend_box({borders[0], borders[1]}, box);
        extend_box({borders[2], borders[3]}, box);
    }
    for (const PlaceRecord& place : places_in_use())
        if (is_located(place.point())) extend_box(place.point(), box);
    // The fit needs a width and height that are not negative, whatever order the borders came in.
    normalize_box(box);
    fit_box_to_aspect(box);

    const Box& view = map_view.window;
    if (point_outside_box(view, map_cursor) != BoxSide::inside)
        map_cursor = {static_cast<std::int16_t>(view.x1 + std::abs(view.x2 - view.x1) * 0.5),
                      static_cast<std::int16_t>(view.y1 + std::abs(view.y2 - view.y1) * 0.5)};
}
