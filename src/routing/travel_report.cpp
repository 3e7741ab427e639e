/*
 * Turns a route into written directions, walking its points in pairs so that each leg runs from
 * one point to the next on the street stored with the later point. Every leg adds its distance and
 * time to two running totals, one for the whole route and one since the last stop. Unless details
 * are wanted, successive legs on the same street are gathered into one line. Street lookups leave
 * their result in the shared current_street, so the helpers copy out what they need. All output
 * and the ESC test go through a dialogue, which the command at the end ties to the chosen output.
 */
#include "routing/travel_report.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "mapdata/areas.h"
#include "mapdata/place_table.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "search/nearest.h"

namespace {

constexpr double GRADE_STEP = 0.05;
// Shorter distances print no line. This also silences legs held back for a longer run, whose shown
// distance is set to 0.
constexpr double SHOWN_DISTANCE_LEAST = 0.000001;
constexpr double MINUTES_PER_HOUR = 60.0;
constexpr int YEARS_PER_CENTURY = 100;
constexpr std::size_t OFF_ROAD_SPEED = 7;
constexpr int SECTORS = 8;

// The words of the report in the units of the settings.
struct UnitWords {
    // These views must cover whole string literals, since the report passes their data() to %s,
    // which reads up to the terminating zero.
    std::string_view distance, speed, fuel_usage, currency;
    bool metric = false;
};
UnitWords unit_words() {
    if (metric_units_in_use(settings) == DistanceUnits::kilometres) return {"km", "km/h", "km/L", " ", true};
    return {"mile(s)", "mph", "mi/gal", "$", false};
}

template <typename... Values>
std::string formatted(const char* format, Values... values) {
    // The first call only measures, so long street names are not cut. A negative result, meaning a
    // format error, gives an empty text. The second call may write size() + 1 characters because
    // the string holds its own terminating zero.
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// The name of the drawn place nearest the point, nothing when none is near.
std::optional<std::string> nearest_place_name(Point point) {
    const int index = find_nearest_place_at(point);
    if (index < 0) return std::nullopt;
    return place_table[static_cast<std::size_t>(index)].name;
}

// What a leg needs to know of its street. The defaults describe an off-road leg.
struct LegStreet {
    bool on_street = false;
    std::int32_t name_number = -1;
    int type = -1;
    int grade = 0;
    std::string name;
};

LegStreet leg_street(StreetNumber number) {
    LegStreet street;
    // A negative number or a failed fetch leaves the leg off-road, and it is then timed at the
    // off-road speed and gets no grade surcharge.
    if (number.value < 0 || !fetch_street(number)) return street;
    street.on_street = true;
    street.name_number = current_street->name_number;
    street.type = current_street->street_type();
    street.grade = current_street->grade();
    if (fetch_street_name(number)) street.name = current_name;
    return street;
}

// Legs are compared by name number rather than street number, so different segments sharing a name
// count as one street. Off-road gives nothing, which equals no name number.
std::optional<std::int32_t> name_number_of(StreetNumber number) {
    if (number.value < 0 || !fetch_street(number)) return std::nullopt;
    return current_street->name_number;
}

// The fuel of a distance as gallons and litres.
std::array<double, 2> fuel_of(double distance, const UnitWords& words) {
    const double usage = fuel_usage_in_use(settings);
    // A usage of zero reports no fuel instead of dividing by zero. The quotient is in litres for
    // metric units and in gallons otherwise: 100 miles at 25 mi/gal give 4 gallons, and the litres
    // follow from that.
    const double quotient = usage != 0 ? distance / usage : 0;
    return words.metric ? std::array{quotient / LITRES_PER_GALLON, quotient}
                        : std::array{quotient, quotient * LITRES_PER_GALLON};
}

// The format must take an int, then two doubles: 2.75 hours are passed as 2, 45.0 and 2.75.
std::string time_text(const char* format, double hours) {
    const double whole = std::floor(hours);
    return formatted(format, static_cast<int>(whole), (hours - whole) * MINUTES_PER_HOUR, hours);
}

}  // namespace

// The sector difference is shifted by 4, so that going straight on lands on "Continue", and then
// wrapped into 0 to 7. From sector 7 to sector 1 it is 1 - 7 + 4 = -2, wrapped to 6, "Turn right".
// A negative previous sector means there is no earlier heading; the text returned then starts with
// a space, which the report tests for.
std::string route_turn_text(int new_sector, int previous_sector) {
    static constexpr std::array<std::string_view, SECTORS> TURNS = {
        "Turn around", "Hard left", "Turn left", "Slight turn left", "Continue", "Slight turn right", "Turn right",
        "Hard right"};
    if (previous_sector < 0) return "      -";
    int turn = new_sector - previous_sector + SECTORS / 2;
    while (turn < 0) turn += SECTORS;
    while (turn >= SECTORS) turn -= SECTORS;
    return std::string(TURNS[static_cast<std::size_t>(turn)]);
}

// Types outside 1 to 7, such as the -1 passed for an off-road leg, use the off-road slot. A speed
// of 0 or below adds no time but is still returned for the printed line. A distance of 30 at speed
// 60 adds 0.5 hours to both totals.
double add_leg_time(int street_type, double distance, TravelTotals& total, TravelTotals& since_stop) {
    constexpr int LAST_ROUTE_TYPE = 7;
    const std::size_t slot =
        street_type >= 1 && street_type <= LAST_ROUTE_TYPE ? static_cast<std::size_t>(street_type - 1) : OFF_ROAD_SPEED;
    const double speed = settings.travel_speeds[slot];
    if (speed > 0) {
        total.hours += distance / speed;
        since_stop.hours += distance / speed;
    }
    return speed;
}

void write_travel_report(const RouteTable& table, TravelReportOptions options, DosDate date,
                         const TravelReportDialogue& dialogue) {
    const UnitWords words = unit_words();
    const DistanceUnits units = metric_units_in_use(settings);
    const auto write = [&](const std::string& line) { dialogue.write_line(line); };
    write(formatted("----------- Travel Report -----------             %02d/%02d/%02d", date.month, date.day,
                    date.year % YEARS_PER_CENTURY));
    // An empty route gets the header line alone. A single point has no legs but still gets its
    // start, finish and totals.
    if (table.count < 1) return;
    const std::optional<std::string> start = nearest_place_name(table.at(0).point);
    write(start ? "Start: " + *start : std::string("Start:"));

    int previous_sector = -1;
    TravelTotals total, since_stop;
    double run_distance = 0;
    std::string run_turn, run_word;
    for (int index = 1; index < table.count; ++index) {
        // ESC ends the report where it stands, without the finish and the totals.
        if (dialogue.escape_pressed()) return;
        const RoutePoint& from = table.at(index - 1);
        const RoutePoint& to = table.at(index);
        const std::optional<std::int32_t> previous_name = name_number_of(from.street);
        // The street of the next leg is stored with the point after this one. After the last leg
        // there is none, which closes the run.
        const std::optional<std::int32_t> next_name =
            index + 1 < table.count ? name_number_of(table.at(index + 1).street) : std::nullopt;
        const LegStreet street = leg_street(to.street);

        const CompassHeading heading = compass_direction(from.point, to.point);
        const std::string turn = route_turn_text(heading.sector, previous_sector);
        previous_sector = heading.sector;
        // Each grade step lengthens the distance by 5 %, so grade 2 multiplies it by 1.10. The
        // lengthened distance feeds the time, fuel and cost as well.
        const double grade_factor = street.on_street ? 1 + GRADE_STEP * street.grade : 1;
        const double leg_distance = map_distance(from.point, to.point, mile_scale, units) * grade_factor;
        total.distance += leg_distance;
        since_stop.distance += leg_distance;
        const double speed = add_leg_time(street.on_street ? street.type : -1, leg_distance, total, since_stop);

        // A run starts at the first leg, off-road, at a change of name or after a stop. Its turn
        // and heading are kept from that leg, so the line tells how the street was entered and not
        // how it bends later.
        if (index == 1 || !street.on_street || previous_name != street.name_number || from.stop) {
            run_turn = turn;
            run_word = std::string(heading.word);
        }
        const bool shows_run = !options.detailed && street.on_street;
        const std::string& shown_turn = shows_run ? run_turn : turn;
        const std::string shown_word = shows_run ? run_word : std::string(heading.word);

        double shown_distance = leg_distance;
        if (shows_run) {
            run_distance += leg_distance;
            shown_distance = run_distance;
            // Legs of 0.2, 0.3 and 0.5 on one street print nothing for the first two and 1.000 for
            // the third. A stop ends the run even when the street goes on, so that the directions
            // up to it come before its "Stop:" line.
            const bool run_goes_on = index + 1 < table.count && next_name == street.name_number && !to.stop;
            if (run_goes_on)
                shown_distance = 0;
            else
                run_distance = 0;
        }
        if (shown_distance >= SHOWN_DISTANCE_LEAST) {
            const char* unit = words.distance.data();
            const char* speed_unit = words.speed.data();
            // Going straight on needs no compass word. The first leg, whose turn text starts with
            // a space, is worded with the heading alone when off-road.
            if (street.on_street && shown_turn == "Continue")
                write(formatted("%s on %s and go %.3f %s. (%.2f %s)", shown_turn.c_str(), street.name.c_str(),
                                shown_distance, unit, speed, speed_unit));
            else if (street.on_street)
                write(formatted("%s on %s and go %s %.3f %s. (%.2f %s)", shown_turn.c_str(), street.name.c_str(),
                                shown_word.c_str(), shown_distance, unit, speed, speed_unit));
            else if (shown_turn.starts_with(' '))
                write(formatted("Go %s %.3f %s. (%.2f %s)", shown_word.c_str(), shown_distance, unit, speed, speed_unit));
            else
                write(formatted("%s and go %s %.3f %s. (%.2f %s)", shown_turn.c_str(), shown_word.c_str(),
                                shown_distance, unit, speed, speed_unit));
        }

        if (to.stop) {
            const std::optional<std::string> place = nearest_place_name(to.point);
            write("Stop: " + place.value_or(" "));
            const std::array<double, 2> fuel = fuel_of(since_stop.distance, words);
            since_stop.cost = travel_cost_in_use(settings) * since_stop.distance;
            if (options.subtotals) {
                write("     --- Travel Stop Total: ---");
                write(formatted("     Distance: %.3f  %s.", since_stop.distance, words.distance.data()));
                write(time_text("     Time:     %d hr(s), %.2f min. ( = %.3f hrs)", since_stop.hours));
                write(formatted("     Fuel Usage: %.2f gallons = %.2f liter(s).", fuel[0], fuel[1]));
                write(formatted("     Cost:    %s%.2f", words.currency.data(), since_stop.cost));
                write("     --------------------------");
            }
            // Cleared even when subtotals are not printed, so that the next stop counts only its
            // own legs.
            since_stop = {};
        }
    }

    const std::optional<std::string> finish = nearest_place_name(table.last().point);
    write(finish ? "Finish:  " + *finish : std::string("Finish."));
    const std::array<double, 2> fuel = fuel_of(total.distance, words);
    // Taken from the whole distance, so legs after the last stop are included.
    total.cost = travel_cost_in_use(settings) * total.distance;
    write("-----------");
    write("Totals:");
    write(formatted("Travel Distance: %.3f  %s.", total.distance, words.distance.data()));
    write(time_text("Travel Time:     %d hr(s), %.2f min. ( = %.3f hrs)", total.hours));
    write(formatted("Fuel Usage:      %.2f gallons = %.2f liter(s).", fuel[0], fuel[1]));
    write(formatted("Travel Cost:    %s%.2f", words.currency.data(), total.cost));
    write("-----------");
    write("Based on:");
    write(formatted("Travel Cost: %s%.2f/%s", words.currency.data(), travel_cost_in_use(settings),
                    words.distance.data()));
    write(formatted("Fuel Usage: %.1f %s", fuel_usage_in_use(settings), words.fuel_usage.data()));
}

void travel_report(OutputDestination output, TravelReportOptions options) {
    // Only the screen has a text page to start afresh.
    if (output == OutputDestination::screen) reset_text_page();
    bool note_shown = false;
    // The lambdas refer to this function's locals, so the dialogue must not outlive the call.
    const TravelReportDialogue dialogue{
        .write_line =
            [&](std::string_view line) {
                output_line(output, line);
                // The note follows the header line, as the report's first words are on the page.
                if (!note_shown) show_prompt_line("one moment please...");
                note_shown = true;
            },
        .escape_pressed = [] { return check_key() == KEY_ESC; },
    };
    write_travel_report(route, options, dos_get_date(), dialogue);
}
