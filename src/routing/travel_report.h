// The travel report: the route as driving instructions. A start line, one line per leg or per run of legs on
// the same street with the turn to make, the compass direction, the distance and the speed assumed, a line at
// every stop with optional sub-totals, and the totals of distance, time, fuel and cost with the rates they
// rest on. It goes to the text screen, the printer or the send area; the turn wording lives here too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/console/text_output.h"
#include "platform/pc/dos_date.h"
#include "routing/route_points.h"

inline constexpr double LITRES_PER_GALLON = 3.7853;

struct TravelTotals {
    double distance = 0;  // miles or kilometres
    double hours = 0;
    double fuel = 0;
    double cost = 0;
};

// "      -" without a previous sector; otherwise the turn from the previous compass sector into the new one.
[[nodiscard]] std::string route_turn_text(int new_sector, int previous_sector);

// The speed of the street type (1 to 7; any other value is off-road) in the settings; the leg's time,
// distance / speed, is added to both totals unless the speed is 0 or below. The speed as stored.
double add_leg_time(int street_type, double distance, TravelTotals& total, TravelTotals& since_stop);

struct TravelReportOptions {
    bool detailed = false;   // a line for every leg, not for every run of legs on one street
    bool subtotals = false;  // the totals since the last stop at every stop
};

struct TravelReportDialogue {
    std::function<void(std::string_view line)> write_line = [](std::string_view) {};
    // Asked before every leg; ESC ends the report there, without totals.
    std::function<bool()> escape_pressed = [] { return false; };
};

// The report's lines for the route, dated.
void write_travel_report(const RouteTable& table, TravelReportOptions options, DosDate date,
                         const TravelReportDialogue& dialogue);

// The report of the current route to the screen (as a text page), the printer or the send area, with
// today's date.
void travel_report(OutputDestination output, TravelReportOptions options);
