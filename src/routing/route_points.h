// The current route and the travel stops, kept for the whole run. Point 0 is the start; every later point ends
// one leg and names the street the leg runs on, or none for a leg across open ground. The manual route and the
// automatic route search append to it, the route's drawing and the travel report read it, and the route menu
// fills the stops that the automatic route visits in turn.
//
// Invariant: once the route was set up (the first Route command of a run) the count lies between 1 and 999,
// so that the slot behind the last point is always free for the cursor while the manual route shows its
// rubber line. Before that the count is 0 and nothing is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/base/geometry.h"
#include "mapdata/street_numbers.h"

inline constexpr int ROUTE_TABLE_SIZE = 1000;
inline constexpr int TRAVEL_STOP_CAPACITY = 50;
// The street of a leg across open ground, and of point 0.
inline constexpr StreetNumber OFF_ROAD{-1};
inline constexpr std::string_view ROUTE_MEMORY_FULL_NOTICE = "--- Route Memory Full ---";

struct RoutePoint {
    Point point;
    StreetNumber street = OFF_ROAD;  // the street of the leg that ends here
    bool stop = false;               // marked on the map, with sub-totals in the travel report
    friend bool operator==(const RoutePoint&, const RoutePoint&) = default;
};

struct RouteTable {
    std::array<RoutePoint, ROUTE_TABLE_SIZE> points{};
    int count = 0;

    [[nodiscard]] RoutePoint& last() { return points[static_cast<std::size_t>(count - 1)]; }
    [[nodiscard]] const RoutePoint& last() const { return points[static_cast<std::size_t>(count - 1)]; }
    [[nodiscard]] RoutePoint& at(int index) { return points[static_cast<std::size_t>(index)]; }
    [[nodiscard]] const RoutePoint& at(int index) const { return points[static_cast<std::size_t>(index)]; }
};

// A stop that the automatic route has reached is (0, 0), so that a later calculation skips it.
inline constexpr Point REACHED_STOP{0, 0};

struct TravelStops {
    std::array<Point, TRAVEL_STOP_CAPACITY> points{};
    int last_index = -1;  // the last stop entered; -1 when there is none

    [[nodiscard]] Point& at(int index) { return points[static_cast<std::size_t>(index)]; }
};

extern RouteTable route;
extern TravelStops travel_stops;

// Point 0 becomes the map cursor with no street and the route has only it; the automatic route's leg state
// is reset. Point 0's stop flag and the travel stops stay as they are.
void clear_route();
// Before the route menu: the first time in a run the route is cleared and the stops forgotten; then, while the
// route has at most one point, point 0 moves to the map cursor.
void prepare_route();

enum class RoutePointAppend { appended, already_there, table_full };
// Appends the point with no stop flag, unless a point with exactly this position and street stands at an index
// from first_index to the last point, or the table would reach its last slot (at most 999 points). The caller
// shows ROUTE_MEMORY_FULL_NOTICE for a full table.
[[nodiscard]] RoutePointAppend add_route_point(RouteTable& table, Point point, StreetNumber street, int first_index);

// Removes every point that stands where the point before it stands; a stop flag moves to the point that stays,
// which keeps its own street.
void remove_repeated_points(RouteTable& table);
