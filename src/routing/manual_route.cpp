/*
 * Lets the user build a route by hand with the cursor and measures it. manual_route_insert reads
 * one key per round and offers it to the shared cursor commands, then to the route's own keys,
 * then to the side commands that help to find a point. Insertion goes through route_to_cursor,
 * which finds the street between the last point and the cursor and appends the point with it. All
 * of them work on the shared route and map_cursor, and the screen is rebuilt from the saved
 * picture with the route drawn over it.
 */
#include "routing/manual_route.h"

#include <cstdio>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "places/place_name_search.h"
#include "routing/leg_street.h"
#include "routing/route_drawing.h"
#include "search/identify.h"
#include "search/move_cursor.h"
#include "search/nearest.h"
#include "search/street_search_menu.h"
#include "view/cursor_loop.h"
#include "view/cursor_loop_commands.h"
#include "view/map_rendering.h"
#include "view/view_control.h"
#include "view/view_window.h"

namespace {

std::string_view bar_text(RouteBar bar) { return bar == RouteBar::first ? ROUTE_BAR : ROUTE_OTHER_BAR; }

const char* unit_word() { return metric_units_in_use(settings) == DistanceUnits::kilometres ? "km" : "mile(s)"; }

// The cursor cross and the rubber line from the route's last point, both inverting; the cursor also stands in
// the slot behind the last point.
void draw_cursor_and_rubber_line(Point at) {
    draw_map_cursor(at);
    if (route.count < 1) return;
    // The count is not raised, so the cursor's place is provisional and does not become part of
    // the route.
    route.at(route.count).point = at;
    draw_map_line(route.last().point, at, MapLineKind::dotted_inverting);
}

void drop_last_point() {
    // The first point is not removed: with three points the count falls to two, but with one the
    // point moves to the cursor and the count stays 1.
    if (route.count >= 2)
        --route.count;
    else
        route.at(0).point = map_cursor;
}

void show_distance() {
    const double total = manual_route_distance(route, map_cursor);
    // Zero comes back for an empty route, and also when the cursor stands on the only point.
    if (total == 0) {
        show_prompt_line(NO_KNOWN_DISTANCE);
        wait_key_or_click();
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "Travel Distance: %-.4f %s.     ", total, unit_word());
    static_cast<void>(show_message_wait(text));
}

void redraw_route_screen() {
    // The saved picture has to come first, since it would cover a route drawn before it. The route
    // is then drawn from the table, without any point just dropped.
    restore_screen();
    draw_route(route);
}

// The keys of the route's own; false for every other key.
bool run_route_key(KeyCode command) {
    switch (command) {
    case KEY_INS:
    case '0':
        show_prompt_line(MANUAL_INSERT_NOTE);
        // The result is not needed here: the route is drawn again whether or not a point was
        // added, and route_to_cursor itself reports a full table.
        static_cast<void>(route_to_cursor());
        draw_route(route);
        return true;
    case KEY_DEL:
    case KEY_BACKSPACE:
    case '.':
        drop_last_point();
        redraw_route_screen();
        return true;
    case '@':
        // An empty route has no last point to mark. The key still counts as handled, so the caller
        // puts the bar back.
        if (route.count < 1) return true;
        route.last().stop = true;
        redraw_route_screen();
        static_cast<void>(show_message_wait(STOP_INCLUDED_NOTICE));
        return true;
    case '$':
        clear_route();
        redraw_route_screen();
        return true;
    case 'D': show_distance(); return true;
    default: return false;
    }
}

// The commands that help to find a point; false for every other key.
bool run_side_key(KeyCode command) {
    switch (command) {
    case 'I':
        identify_under_cursor();
        erase_last_text();
        draw_route(route);
        return true;
    case 'M':
        // The new picture is saved before the route is drawn on it. Saved afterwards, it would
        // bring back the lines of points deleted later.
        if (move_cursor()) save_screen();
        draw_route(route);
        return true;
    case 'S':
        street_search_menu();
        draw_route(route);
        return true;
    case 'P':
        static_cast<void>(find_place_by_name(PlaceNameSearchMode::show));
        draw_route(route);
        return true;
    case 'J': snap_cursor_to_street_end(); return true;
    case KEY_F1:
        show_help_topic(HelpTopic::route_menu);
        redraw_route_screen();
        return true;
    default: return false;
    }
}

}  // namespace

void show_route_prompt(RouteBar bar) {
    menu_bar_parse(bar_text(bar));
    menu_bar_draw();
}

void manual_route_insert() {
    RouteBar bar = RouteBar::first;
    clear_status_line();
    show_route_prompt(bar);
    draw_route(route);
    // The lambda holds bar by reference, so a later switch of the bar shows at the next redraw
    // without building the loop again.
    const CursorLoop loop{draw_cursor_and_rubber_line, [&] {
                              draw_route(route);
                              show_route_prompt(bar);
                          }};
    for (;;) {
        const KeyCode key = cursor_loop_round(loop);
        menu_bar_highlight_key(key);
        // The commands are compared as capitals, so small letters work too. The bar was given the
        // key as typed.
        const KeyCode command = upper_case_key(key);
        if (command == KEY_ESC) {
            // Leaving takes the drawing off the screen but does not touch the route table, so the
            // points entered are kept.
            restore_screen();
            clear_status_line();
            return;
        }
        const CursorLoopBars bars{
            .switch_bar = [&] { bar = bar == RouteBar::first ? RouteBar::other : RouteBar::first; },
            .take_bar_after_view_change =
                [&] {
                    // Saved before draw_route for the same reason as after a cursor move: the
                    // picture kept must not contain the route.
                    if (command == 'V') save_screen();
                    draw_route(route);
                },
            .show_highlighting =
                [&](KeyCode highlighted) {
                    show_route_prompt(bar);
                    menu_bar_highlight_key(highlighted);
                },
        };
        // The shared commands come first, so a key they take does not reach the two functions
        // below.
        if (run_shared_cursor_command(command, bars)) continue;
        // The side commands are tried when the route's keys refuse the key. A key that both refuse
        // leaves the bar as it is.
        if (run_route_key(command) || run_side_key(command)) {
            show_route_prompt(bar);
            menu_bar_highlight_key(command);
        }
    }
}

bool route_to_cursor() {
    if (route.count < 1) return false;
    show_prompt_line("One moment please...");
    // When no street fits, OFF_ROAD is passed on and the point is still offered to the route, so a
    // leg need not follow a street.
    const StreetNumber street = find_street_between(route.last().point, map_cursor);
    switch (add_route_point(route, map_cursor, street, route.count)) {
    case RoutePointAppend::appended: return true;
    case RoutePointAppend::table_full: static_cast<void>(show_message_wait(ROUTE_MEMORY_FULL_NOTICE)); return false;
    // Reported by the return value alone, without a message.
    case RoutePointAppend::already_there: return false;
    }
    return false;
}

double manual_route_distance(const RouteTable& table, Point cursor) {
    const DistanceUnits units = metric_units_in_use(settings);
    if (table.count < 1) return 0;
    // A single point is measured straight to the cursor, with no grade. From two points on, the
    // cursor plays no part in the total.
    if (table.count == 1) return map_distance(table.at(0).point, cursor, mile_scale, units);
    double total = 0;
    for (int index = 1; index < table.count; ++index) {
        const RoutePoint& to = table.at(index);
        // A leg's street is stored with the point where the leg ends, so the loop starts at 1. The
        // sign is tested before the fetch, and current_street is read after a successful fetch. A
        // leg without a street record gets grade 0 and counts at its plain length.
        const int grade = to.street.value >= 0 && fetch_street(to.street) ? current_street->grade() : 0;
        // The grade lengthens the leg in proportion: grade 2 multiplies it by 1 + 2 x
        // GRADE_STEP_FACTOR. Two legs of 2 and 3 with grade 0 add up to 5.
        total += map_distance(table.at(index - 1).point, to.point, mile_scale, units) * (1 + GRADE_STEP_FACTOR * grade);
    }
    return total;
}
