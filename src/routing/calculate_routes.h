// "Calculate Route(s)" of the route menu: the automatic route from the route's last point through every
// travel stop not yet reached, drawn on the map as it is searched. With the detailed sub-file set loaded the
// user chooses first whether to route over it or over the major streets of area A; a single stop gets a search
// box that the user can widen and narrow before the streets are loaded.
#pragma once

#include "routing/route_search.h"

inline constexpr std::string_view ROUTE_STREETS_BAR = "Route Streets: |Normal  |Major streets only  |F1-help |ESC";
inline constexpr std::string_view SINGLE_STOP_BAR = "Calculate Route: |Continue |F1-Help |ESC | ... ";
inline constexpr std::string_view SINGLE_STOP_OTHER_BAR =
    "(other commands):   |8.vert+ |2.vert- |4.hor+ |6.hor- | ... ";

// The search's dialogue on the message line, the keyboard and the map.
[[nodiscard]] RouteSearchDialogue route_search_dialogue_on_screen();

// The whole command: the node table allocated (with its fallbacks), every leg routed, the table freed.
void calculate_routes();
// Every leg of the command, with the search's node table allocated. Area A's threshold, when the user chose
// the streets, is given back on every way out.
void route_travel_stops(RouteSearch& search);
// The box for a single stop, shown on the map around the route's last point and the cursor, widened and
// narrowed by the user; true when the user chose Continue and its streets were loaded.
[[nodiscard]] bool adjust_search_box(RouteSearch& search);
// The box's outline, inverting: drawn twice it is gone.
void draw_search_box(const Box& box);
