// The route menu, which R opens: the start point and up to 50 travel stops, each from a place, an address or a
// point on the map; the travel options; the automatic route through the stops; the route entered by hand; the
// travel report on the screen with a copy on the printer or in the send area; and the map printed with the
// route.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view ROUTE_MENU_TITLE = "--- Route ---";
inline constexpr std::string_view LOCATION_MENU_TITLE = "Enter a Location:";
inline constexpr std::string_view NO_STOP_NOTICE = "You must select a stopping point first.";
inline constexpr std::string_view STOP_MEMORY_FULL_NOTICE = "Travel stop memory is full.";
inline constexpr std::string_view REPORT_KIND_BAR = "Create a travel report: |Normal |Detailed |ESC";
inline constexpr std::string_view SUBTOTALS_BAR = "Include Subtotals (at stops): |Yes |No |ESC";
inline constexpr std::string_view REPORT_COPY_BAR = "Send a copy to: |printer |file |ESC ";

// The nine items, the second naming the number that the next stop would get.
[[nodiscard]] std::vector<std::string> route_menu_items();

// The menu until ESC, each command run from it; the pop-up state is the caller's again afterwards.
void route_menu();

// Which location is asked for: the start point, or the stop that would follow the last one.
enum class TravelLocation { start, next_stop };
// Asks how the location is given (a place by name, an address, a point on the map) and sets the route's last
// point (the start) or appends a stop there, with the cursor on it. Nothing changes when the user leaves,
// nothing is found, or (for a stop) the 50 stops are taken, which a notice says.
void enter_travel_location(TravelLocation which);

// The travel report dialogue: normal or detailed, with or without sub-totals, on the screen, then a copy on
// the printer or in the send area when asked for.
void travel_report_dialogue();
