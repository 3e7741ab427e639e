/*
 * Holds the shared route and the travel stops and keeps the route's points packed from index 0,
 * with count as the only mark of its end.
 */
#include "routing/route_points.h"

#include "routing/route_search.h"
#include "view/view_window.h"

RouteTable route;
TravelStops travel_stops;

void clear_route() {
    RoutePoint& start = route.at(0);
    start.point = map_cursor;
    start.street = OFF_ROAD;
    route.count = 1;
    reset_autoroute_leg();
}

void prepare_route() {
    if (route.count == 0) {
        clear_route();
        travel_stops.last_index = -1;
    }
    if (route.count <= 1) route.at(0).point = map_cursor;
}

RoutePointAppend add_route_point(RouteTable& table, Point point, StreetNumber street, int first_index) {
    for (int index = first_index < 0 ? 0 : first_index; index < table.count; ++index) {
        const RoutePoint& standing = table.at(index);
        if (standing.point == point && standing.street == street) return RoutePointAppend::already_there;
    }
    // With 998 points one more fits and makes 999; with 999 it is refused, so index 999 stays
    // unused.
    if (table.count + 1 >= ROUTE_TABLE_SIZE) return RoutePointAppend::table_full;
    table.at(table.count++) = {point, street, false};
    return RoutePointAppend::appended;
}

void remove_repeated_points(RouteTable& table) {
    for (int index = 1; index < table.count;) {
        if (table.at(index).point != table.at(index - 1).point) {
            ++index;
            continue;
        }
        if (table.at(index).stop) table.at(index - 1).stop = true;
        // Closes the gap without advancing index, so the point that moved in is compared next and
        // three equal points in a row shrink to one.
        for (int behind = index; behind + 1 < table.count; ++behind) table.at(behind) = table.at(behind + 1);
        --table.count;
    }
}
