// "Display/Edit Route" of the route menu: the route entered by hand. The user moves the cursor, which trails a
// rubber line from the route's last point, and inserts points one by one, each leg put on the street that
// joins its two ends (routing/leg_street.h); drops the last point, marks stops, clears the route and reads
// its distance. The second bar holds the commands that help to find a point (Identify, View, Street, Place,
// Move, Zoom, Join) without leaving the route. It runs on the one cursor loop (view/cursor_loop.h).
#pragma once

#include <string_view>

#include "common/base/geometry.h"
#include "routing/route_points.h"

inline constexpr std::string_view ROUTE_BAR = " Route: |Distance |INS |DEL |@Stop |$clear |F1-Help |ESC | ... more ...";
inline constexpr std::string_view ROUTE_OTHER_BAR =
    " Route: |Identify |View |Street |Place |Move |Zoom |Join | ... more ...";
inline constexpr std::string_view MANUAL_INSERT_NOTE = "Manual Route Insert      ...One moment please...";
inline constexpr std::string_view STOP_INCLUDED_NOTICE = "Ok. Stop included in travel report.";
inline constexpr std::string_view NO_KNOWN_DISTANCE = "Distance: You must first outline a known distance.";
inline constexpr double GRADE_STEP_FACTOR = 0.05;

enum class RouteBar { first, other };

// Parses and draws the bar; its highlighted item keeps its number.
void show_route_prompt(RouteBar bar);

// The command, until ESC; it leaves the map screen restored and the message line cleared.
void manual_route_insert();

// Appends the cursor as a new point on the street that joins the route's last point and the cursor (off-road
// when none does); true when appended. A full table is told with ROUTE_MEMORY_FULL_NOTICE.
bool route_to_cursor();

// In the units of the settings: with two or more points the sum of the legs, each times 1 + 0.05 x the grade
// of its street (an off-road leg, or a street that cannot be read, counts as it lies); with one point the
// straight distance to the cursor; 0 before the route was set up.
[[nodiscard]] double manual_route_distance(const RouteTable& table, Point cursor);
