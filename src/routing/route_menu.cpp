/*
 * Runs the route commands from a menu loop and turns the user's choice of a place, an address or a
 * map point into an entry of the shared route or travel_stops. chosen_location leaves the cursor
 * on the point it returns, and enter_travel_location stores that point only once it has one, so a
 * choice broken off changes neither table. The start is written into the route's last point, so
 * the route must already hold a point; the E command sees to that by clearing it first.
 */
#include "routing/route_menu.h"

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/text_output.h"
#include "common/display/screen_save.h"
#include "mapdata/place_table.h"
#include "places/place_name_search.h"
#include "printing/print_map.h"
#include "routing/calculate_routes.h"
#include "routing/manual_route.h"
#include "routing/route_drawing.h"
#include "routing/route_points.h"
#include "routing/travel_options.h"
#include "routing/travel_report.h"
#include "search/address_search.h"
#include "view/cursor_pick_loop.h"
#include "view/view_window.h"

namespace {

const std::vector<std::string> LOCATION_MENU_ITEMS = {"Name", "Address", "Manual select", "ESC"};

// Where the user says the location is; the cursor is put there.
std::optional<Point> chosen_location(TravelLocation which) {
    KeyCode choice = KEY_NONE;
    {
        // The pop-up level ends with this block, before the chosen search or pick starts.
        const PopupLevel level;
        choice = popup_menu({std::string(LOCATION_MENU_TITLE)}, LOCATION_MENU_ITEMS);
        popup_menu_close();
    }
    switch (upper_case_key(choice)) {
    case 'N': {
        const PlaceNameSearchResult found = find_place_by_name(PlaceNameSearchMode::choose_only);
        if (found.end != PlaceNameSearchEnd::chosen || found.place_index < 0) return std::nullopt;
        map_cursor = place_table[static_cast<std::size_t>(found.place_index)].point();
        return map_cursor;
    }
    case 'A':
        if (address_search() != AddressSearchEnd::selected) return std::nullopt;
        return map_cursor;
    case 'M':
        if (!select_point_prompt(which == TravelLocation::start ? "Select a start point:" : "Select a stop point:"))
            return std::nullopt;
        return map_cursor;
    default: return std::nullopt;
    }
}

void print_with_route() {
    restore_screen();
    print_map(PrintKind::route, [] { draw_route(route); });
}

}  // namespace

// Without stops last_index is -1, so the next stop, counted from 1, is last_index + 2: 1 at first,
// 4 after three stops.
std::vector<std::string> route_menu_items() {
    return {"Enter start point",
            "Select stop point (" + std::to_string(travel_stops.last_index + 2) + ")",
            "Options",
            "Calculate Route(s)",
            "Display/Edit Route",
            "Travel Report",
            "*print",
            "F1 Help",
            "ESC"};
}

void route_menu() {
    const PopupLevel level;
    for (;;) {
        const KeyCode key = popup_menu({std::string(ROUTE_MENU_TITLE)}, route_menu_items());
        popup_menu_close();
        switch (upper_case_key(key)) {
        case 'E':
            // The order matters: clearing leaves exactly one point, which the start then
            // overwrites, and resetting last_index lets the capacity test pass.
            clear_route();
            travel_stops.last_index = -1;
            enter_travel_location(TravelLocation::start);
            break;
        case 'S': enter_travel_location(TravelLocation::next_stop); break;
        case 'O': travel_options(); break;
        case 'C':
            if (travel_stops.last_index < 0)
                static_cast<void>(show_message_wait(NO_STOP_NOTICE));
            else
                calculate_routes();
            break;
        case 'D': manual_route_insert(); break;
        case 'T': travel_report_dialogue(); break;
        case '*': print_with_route(); break;
        case KEY_F1:
            show_help_topic(HelpTopic::route_menu);
            restore_screen();
            break;
        case KEY_ESC: return;
        default: break;
        }
    }
}

void enter_travel_location(TravelLocation which) {
    const int next_stop = travel_stops.last_index + 1;
    // Tested before the location is asked for, so that the user does not choose a point that has
    // no slot.
    if (next_stop >= TRAVEL_STOP_CAPACITY) {
        static_cast<void>(show_message_wait(STOP_MEMORY_FULL_NOTICE));
        return;
    }
    const std::optional<Point> location = chosen_location(which);
    if (!location) return;
    if (which == TravelLocation::start) {
        route.last().point = *location;
        return;
    }
    travel_stops.last_index = next_stop;
    travel_stops.at(next_stop) = *location;
}

void travel_report_dialogue() {
    const KeyCode kind = command_prompt(BarChoice::any_key, REPORT_KIND_BAR);
    if (kind == KEY_ESC) return;
    const KeyCode subtotals = command_prompt(BarChoice::any_key, SUBTOTALS_BAR);
    if (subtotals == KEY_ESC) return;
    // A key other than D gives the normal report and one other than Y leaves the sub-totals out;
    // ESC has already left the dialogue.
    const TravelReportOptions options{.detailed = kind == 'D', .subtotals = subtotals == 'Y'};
    // This shortens the route itself, before the first report, so that the screen and a copy are
    // made from the same points.
    remove_repeated_points(route);
    travel_report(OutputDestination::screen, options);
    const KeyCode copy = command_prompt(BarChoice::any_key, REPORT_COPY_BAR);
    if (copy == 'P') travel_report(OutputDestination::printer, options);
    if (copy == 'F') travel_report(OutputDestination::send_area, options);
    restore_screen();
}
