/*
 * Sets up the automatic routing command and connects the search to the screen. calculate_routes
 * holds the node table for the length of the command and hands route_travel_stops a search already
 * filled with its dialogue and cost factors. From there several stops go straight to
 * route_through_stops, while a single stop passes through adjust_search_box, which loads the
 * streets before route_leg runs. The steps share route, travel_stops, map_cursor and
 * leg_street_count, and search.abort tells later steps whether to go on.
 */
#include "routing/calculate_routes.h"

#include <cstdlib>
#include <optional>

#include "common/base/kept_value.h"
#include "common/console/command_bar.h"
#include "common/console/console_settings.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/cell_text.h"
#include "common/display/frames.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/settings.h"
#include "routing/route_drawing.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

namespace {

constexpr std::int16_t THRESHOLD_OF_THE_SUB_FILE = 32000;
constexpr std::int16_t THRESHOLD_OF_AREA_A = 0;
constexpr double BOX_STEP = 0.2;

// The box's side moved outwards or inwards by a fifth of its distance from the centre; inwards only while both
// the cursor and the route's last point stay inside.
std::int16_t widened(std::int16_t side, std::int16_t centre, int outwards) {
    // The sign of the move is -1 for a low side and 1 for a high one. Side 100 with centre 200 and
    // -1 gives 100 - 0.2 x 100 = 80. The sum reaches the clamp as 64 bits, so it cannot wrap in 16
    // bits first.
    return clamp_map_coord(static_cast<std::int64_t>(side + outwards * BOX_STEP * std::abs(centre - side)));
}
void narrow(std::int16_t& side, std::int16_t centre, int inwards, std::int16_t cursor, std::int16_t last) {
    const auto moved = static_cast<std::int16_t>(side + inwards * BOX_STEP * std::abs(centre - side));
    // A low side moves with inwards 1 and must stay below both points, a high side with -1 and
    // must stay above both. The comparison is strict: a low side at 100 with centre 200 would go
    // to 120, but stays at 100 if the cursor is at 120.
    const bool keeps_both = inwards > 0 ? cursor > moved && last > moved : cursor < moved && last < moved;
    if (keeps_both) side = moved;
}

}  // namespace

RouteSearchDialogue route_search_dialogue_on_screen() {
    // The lambdas capture nothing, so the dialogue holds no reference into this function and can
    // be kept after it returns.
    return {
        .notice = [](std::string_view text) { static_cast<void>(show_message_wait(text)); },
        .show_note = [](std::string_view text) { show_prompt_line(text); },
        .show_count =
            [](std::string_view text, int column) {
                set_cursor_pos(MESSAGE_LINE_ROW, column);
                draw_text_color(text, console_settings.text_color);
            },
        .escape_pressed = [] { return check_key() == KEY_ESC; },
        .restore_map_screen = [] { restore_screen(); },
        .redraw_map = [] { redraw_map(); },
        .show_loaded_segment = [](Point a, Point b) { draw_thick_segment(a, b); },
        .highlight = [](Point a, Point b) { draw_map_line(a, b, MapLineKind::two_pixels); },
        .show_route = [](const RouteTable& table) { draw_route(table); },
        .show_stop = [](Point stop) { static_cast<void>(draw_place_token(stop, route_stop_token())); },
    };
}

void calculate_routes() {
    if (!allocate_route_nodes()) {
        static_cast<void>(show_message_wait(NOT_ENOUGH_MEMORY_NOTICE));
        return;
    }
    RouteSearch search;
    search.dialogue = route_search_dialogue_on_screen();
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    route_travel_stops(search);
    // ESC at either bar also returns to this point, so the table allocated above is freed after a
    // cancelled command too.
    free_route_nodes();
}

void route_travel_stops(RouteSearch& search) {
    // Cleared before the first prompt, so that leaving with ESC does not keep the count of an
    // earlier leg.
    leg_street_count = 0;
    bool threshold_changed = false;
    {
        // A reference to the live threshold, not a copy. The block around it ends before the
        // redraw below, so the user's choice holds for the routing and the redraw sees the old
        // threshold again.
        std::int16_t& threshold = area_descriptor(AreaNumber::A).header.threshold;
        std::optional<KeptValue<std::int16_t>> chosen_streets;
        if (area_descriptor(AreaNumber::A).sub_file_loaded) {
            const KeyCode key = command_prompt(BarChoice::items_only, ROUTE_STREETS_BAR);
            if (key == KEY_ESC) return;
            if (key == 'N') chosen_streets.emplace(threshold, THRESHOLD_OF_THE_SUB_FILE);
            if (key == 'M') chosen_streets.emplace(threshold, THRESHOLD_OF_AREA_A);
            if (key == KEY_F1) {
                show_help_topic(HelpTopic::route_calculation);
                restore_screen();
            }
        }
        // Noted here because chosen_streets is gone once the block ends.
        threshold_changed = chosen_streets.has_value();
        // last_index is an index, not a count: above 0 there are at least two stops, and 0 means
        // exactly one.
        if (travel_stops.last_index > 0) {
            route_through_stops(search, route, travel_stops);
        } else if (travel_stops.last_index == 0 && travel_stops.at(0) != REACHED_STOP) {
            // adjust_search_box shows and loads the streets around map_cursor, so the stop has to
            // be there before the call.
            map_cursor = travel_stops.at(0);
            if (adjust_search_box(search) && search.abort == RouteAbort::running)
                static_cast<void>(route_leg(search, route, map_cursor));
        }
    }
    if (threshold_changed && search.abort == RouteAbort::running) redraw_map();
}

bool adjust_search_box(RouteSearch& search) {
    const SearchBox computed = leg_search_box(search, route);
    route_nodes.count = 0;
    // The keys change this copy, so search.search_box is not altered by them. The centre stays
    // fixed through every widening and narrowing.
    Box box = search.search_box;
    const Point centre = computed.centre;
    bool first_bar = true;
    for (;;) {
        const PlaceToken token = route_stop_token();
        static_cast<void>(draw_place_token(map_cursor, token));
        static_cast<void>(draw_place_token(route.last().point, token));
        draw_search_box(box);
        const KeyCode key = command_prompt(BarChoice::any_key, first_bar ? SINGLE_STOP_BAR : SINGLE_STOP_OTHER_BAR);
        // The second drawing erases the outline. It must come before the switch changes the box,
        // or the old outline would stay on the map.
        draw_search_box(box);
        const Point last = route.last().point;
        switch (key) {
        case ' ': first_bar = !first_bar; break;
        case KEY_ESC: return false;
        case 'C': {
            const int loaded = load_route_streets(search, box, last, map_cursor);
            // Checked before the count is stored, so an aborted load leaves leg_street_count at 0.
            if (search.abort != RouteAbort::running) return false;
            leg_street_count = loaded;
            return true;
        }
        case KEY_LEFT:
        case '4':
            box.x1 = widened(box.x1, centre.x, -1);
            box.x2 = widened(box.x2, centre.x, 1);
            break;
        case KEY_UP:
        case '8':
            box.y1 = widened(box.y1, centre.y, -1);
            box.y2 = widened(box.y2, centre.y, 1);
            break;
        case KEY_RIGHT:
        case '6':
            // Each side is tested on its own, so one may move while the other is held by a point.
            // Narrowing does not exactly undo widening: a side 100 from the centre goes to 120,
            // then back to 96.
            narrow(box.x1, centre.x, 1, map_cursor.x, last.x);
            narrow(box.x2, centre.x, -1, map_cursor.x, last.x);
            break;
        case KEY_DOWN:
        case '2':
            narrow(box.y1, centre.y, 1, map_cursor.y, last.y);
            narrow(box.y2, centre.y, -1, map_cursor.y, last.y);
            break;
        case KEY_F1:
            show_help_topic(HelpTopic::route_calculation);
            restore_screen();
            first_bar = true;
            break;
        default: break;
        }
    }
}

void draw_search_box(const Box& box) {
    const ScreenPoint top_left = map_to_screen({box.x1, box.y1});
    const ScreenPoint bottom_right = map_to_screen({box.x2, box.y2});
    // The corners are converted from map coordinates at each call, so the view must not change
    // between the drawing and the erasing.
    draw_clipped_outline(top_left.x, top_left.y, bottom_right.x, bottom_right.y, XOR_COLOR);
}
