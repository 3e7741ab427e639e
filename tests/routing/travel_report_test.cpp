// The travel report of a route worked by hand, line by line: a run of legs on one street shown as one line in
// the normal report and leg by leg in the detailed one, turns, stops with their sub-totals, off-road legs,
// totals in miles and in kilometres. The figures were worked out apart from the program; the date comes from
// the host's calendar as a second reader of it gives it.
#include "routing/travel_report.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "routing_fixture.h"
#include "view/place_tokens.h"

namespace {

using Lines = std::vector<std::string>;

// The route: off-road north onto MAIN ST, two legs east on it (one mile), a right turn south onto OAK AVE
// (grade 2: half a mile counts 0.55) to the stop at the DEPOT, a right turn west on ELM ST, and off-road to
// the northwest. 1000 map units are one mile.
class TravelReport : public ::testing::Test {
protected:
    // Runs before each test, after the machine member has cleared the route. The set is opened
    // before the route is filled, because the points below name streets by their number in this
    // set.
    void SetUp() override {
        StreetHeaderBytes header;
        header.mile_scale = 1.0;
        // Streets 0 and 1 are two records that share name index 0, MAIN ST, so a run over both can
        // test the joining of legs. The index into the names is the fifth value of a street, the
        // type the sixth and the grade, where given, the seventh.
        machine_.open_set(AreaNumber::A, "city",
                          {{6000, 6000, 6500, 6000, 0, 3},
                           {6500, 6000, 7000, 6000, 0, 3},
                           {7000, 6000, 7000, 6500, 1, 2, 2},
                           {6500, 6500, 7000, 6500, 2, 3}},
                          {"MAIN ST", "OAK AVE", "ELM ST"}, header);
        compute_view();
        // The places lie exactly on points 0 and 4 of the route. That is how the report comes to
        // write HOME at the start and DEPOT at the stop, while the last point has no place and
        // ends in a plain "Finish."
        ViewMachine::add_places({{6000, 6200}, {7000, 6500}});
        place_table[0].name = "HOME";
        place_table[1].name = "DEPOT";
        mark_place_drawn(0);
        mark_place_drawn(1);
        route = {};
        // Each point carries the street of the leg that arrives at it, so point 0 has no leg of
        // its own. Map y grows southward: from 6200 to 6000 is north. Leg lengths are 0.2, 0.5,
        // 0.5, 0.5 (counted 0.55), 0.5 and 0.141 miles.
        const RoutePoint points[] = {{{6000, 6200}, OFF_ROAD, false},       {{6000, 6000}, OFF_ROAD, false},
                                     {{6500, 6000}, StreetNumber{0}, false}, {{7000, 6000}, StreetNumber{1}, false},
                                     {{7000, 6500}, StreetNumber{2}, true},  {{6500, 6500}, StreetNumber{3}, false},
                                     {{6400, 6400}, OFF_ROAD, false}};
        // The count grows with each point written and ends at 7. The tests rely on these
        // positions, such as index 4 for the stop.
        for (const RoutePoint& point : points) route.at(route.count++) = point;
    }
    // Reads the global route when called, so a test changes the route or the settings first and
    // calls this afterwards. The first option asks for the detailed form, the second for
    // sub-totals at stops. The fixed date keeps the heading the same on every day.
    static Lines report(TravelReportOptions options) {
        Lines lines;
        TravelReportDialogue dialogue;
        // The view is copied into a string of its own, so the collected lines do not depend on the
        // writer's buffer after the call.
        dialogue.write_line = [&](std::string_view line) { lines.emplace_back(line); };
        write_travel_report(route, options, {2024, 3, 7}, dialogue);
        return lines;
    }
    // The test framework builds a new fixture for each test, so a route altered by one test does
    // not reach the next.
    RoutingMachine machine_;
};

// Shared by the normal and the detailed report, since the options change how legs are shown and
// not what they add up to. The distance is 0.2 + 1.0 + 0.55 + 0.5 + 0.141 = 2.391. The time is
// 0.2/10 + 1.0/30 + 0.55/45 + 0.5/30 + 0.141/10 = 0.096 hours. Fuel is 2.391/20 = 0.12 gallons,
// and the cost 2.391 * 0.25 = $0.60.
const Lines TOTALS_IN_MILES = {
    "Finish.",
    "-----------",
    "Totals:",
    "Travel Distance: 2.391  mile(s).",
    "Travel Time:     0 hr(s), 5.78 min. ( = 0.096 hrs)",
    "Fuel Usage:      0.12 gallons = 0.45 liter(s).",
    "Travel Cost:    $0.60",
    "-----------",
    "Based on:",
    "Travel Cost: $0.25/mile(s)",
    "Fuel Usage: 20.0 mi/gal",
};

// The first list is taken by value and extended, so the shared totals passed as the second stay
// unchanged.
Lines joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(TravelReport, TheNormalReportShowsEachRunOfOneStreetAsOneLine) {
    EXPECT_EQ(report({false, false}), joined({"----------- Travel Report -----------             03/07/24",
                                              "Start: HOME",
                                              "Go north 0.200 mile(s). (10.00 mph)",
                                              "Turn right on MAIN ST and go east 1.000 mile(s). (30.00 mph)",
                                              "Turn right on OAK AVE and go south 0.550 mile(s). (45.00 mph)",
                                              "Stop: DEPOT",
                                              "Turn right on ELM ST and go west 0.500 mile(s). (30.00 mph)",
                                              "Slight turn right and go northwest 0.141 mile(s). (10.00 mph)"},
                                             TOTALS_IN_MILES));
}

// The sub-total covers the legs up to the stop: 0.2 + 0.5 + 0.5 + 0.55 = 1.75 miles, which gives
// 1.75/20 = 0.09 gallons and 1.75 * 0.25 = $0.44. The grand totals still cover the whole route.
TEST_F(TravelReport, TheDetailedReportShowsEveryLegWithSubtotalsAtTheStop) {
    EXPECT_EQ(report({true, true}), joined({"----------- Travel Report -----------             03/07/24",
                                            "Start: HOME",
                                            "Go north 0.200 mile(s). (10.00 mph)",
                                            "Turn right on MAIN ST and go east 0.500 mile(s). (30.00 mph)",
                                            "Continue on MAIN ST and go 0.500 mile(s). (30.00 mph)",
                                            "Turn right on OAK AVE and go south 0.550 mile(s). (45.00 mph)",
                                            "Stop: DEPOT",
                                            "     --- Travel Stop Total: ---",
                                            "     Distance: 1.750  mile(s).",
                                            "     Time:     0 hr(s), 3.93 min. ( = 0.066 hrs)",
                                            "     Fuel Usage: 0.09 gallons = 0.33 liter(s).",
                                            "     Cost:    $0.44",
                                            "     --------------------------",
                                            "Turn right on ELM ST and go west 0.500 mile(s). (30.00 mph)",
                                            "Slight turn right and go northwest 0.141 mile(s). (10.00 mph)"},
                                           TOTALS_IN_MILES));
}

// Distances are converted, but speeds, cost and fuel usage keep their numbers and are read per
// kilometre. At the stop 2.816 km / 20 = 0.14 litres, which is then turned into 0.04 gallons; in
// miles the quotient is gallons and the litres follow from it. The time grows too, because 30 now
// means km/h.
TEST_F(TravelReport, InKilometresTheFuelQuotientIsLitres) {
    settings.metric_units = 1;
    EXPECT_EQ(report({false, true}), (Lines{"----------- Travel Report -----------             03/07/24",
                                            "Start: HOME",
                                            "Go north 0.322 km. (10.00 km/h)",
                                            "Turn right on MAIN ST and go east 1.609 km. (30.00 km/h)",
                                            "Turn right on OAK AVE and go south 0.885 km. (45.00 km/h)",
                                            "Stop: DEPOT",
                                            "     --- Travel Stop Total: ---",
                                            "     Distance: 2.816  km.",
                                            "     Time:     0 hr(s), 6.33 min. ( = 0.105 hrs)",
                                            "     Fuel Usage: 0.04 gallons = 0.14 liter(s).",
                                            "     Cost:     0.70",
                                            "     --------------------------",
                                            "Turn right on ELM ST and go west 0.805 km. (30.00 km/h)",
                                            "Slight turn right and go northwest 0.228 km. (10.00 km/h)",
                                            "Finish.",
                                            "-----------",
                                            "Totals:",
                                            "Travel Distance: 3.849  km.",
                                            "Travel Time:     0 hr(s), 9.30 min. ( = 0.155 hrs)",
                                            "Fuel Usage:      0.05 gallons = 0.19 liter(s).",
                                            "Travel Cost:     0.96",
                                            "-----------",
                                            "Based on:",
                                            "Travel Cost:  0.25/km",
                                            "Fuel Usage: 20.0 km/L"}));
}

TEST_F(TravelReport, ARepeatedPointAtAStopWritesTheStopButNoLegAndEscEndsWithoutTotals) {
    route.at(4).stop = false;
    // The right side of an assignment is evaluated first, so last() still means point 6 when the
    // count grows. The copy becomes point 7, at distance zero from point 6.
    route.at(route.count++) = route.last();
    route.last().stop = true;
    // A fuel usage of zero must give 0.00 gallons and not a division by zero.
    settings.fuel_usage = 0;
    Lines lines = report({true, true});
    // The last 19 lines are the final leg, the stop line, six lines of sub-total, "Finish." and
    // the ten lines from the rule to the end. With the stop at point 4 taken off, the sub-total
    // equals the whole route, 2.391 miles. The stop has no place, so its name is blank.
    const Lines tail(lines.end() - 19, lines.end());
    EXPECT_EQ(Lines(tail.begin(), tail.begin() + 10),
              (Lines{"Slight turn right and go northwest 0.141 mile(s). (10.00 mph)", "Stop:  ",
                     "     --- Travel Stop Total: ---", "     Distance: 2.391  mile(s).",
                     "     Time:     0 hr(s), 5.78 min. ( = 0.096 hrs)", "     Fuel Usage: 0.00 gallons = 0.00 liter(s).",
                     "     Cost:    $0.60", "     --------------------------", "Finish.", "-----------"}));

    Lines stopped;
    int asked = 0;
    TravelReportDialogue dialogue;
    dialogue.write_line = [&](std::string_view line) { stopped.emplace_back(line); };
    // Answers yes at the third poll. The lines written before it remain, and neither "Finish." nor
    // totals follow.
    dialogue.escape_pressed = [&] { return ++asked == 3; };
    write_travel_report(route, {false, false}, {2024, 12, 31}, dialogue);
    EXPECT_EQ(stopped, (Lines{"----------- Travel Report -----------             12/31/24", "Start: HOME",
                              "Go north 0.200 mile(s). (10.00 mph)"}));
}

TEST_F(TravelReport, ARouteOfPointZeroOnlyHasTotalsOfNothing) {
    // The other points stay in the array but no longer count. The one point left is both start and
    // finish, so HOME appears in both lines.
    route.count = 1;
    const Lines lines = report({false, false});
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
              (Lines{"----------- Travel Report -----------             03/07/24", "Start: HOME", "Finish:  HOME",
                     "-----------", "Totals:"}));
    EXPECT_EQ(lines[5], "Travel Distance: 0.000  mile(s).");
    EXPECT_EQ(lines[6], "Travel Time:     0 hr(s), 0.00 min. ( = 0.000 hrs)");
}

TEST_F(TravelReport, TheSendAreaGetsTheLinesDatedToday) {
    travel_report(OutputDestination::send_area, {false, false});
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%m/%d/%y", std::localtime(&now));
    const std::string text = machine_.view.console.folder.read_text("kartova.txt");
    // Takes the first line with its line break. If the text held no line break, npos + 1 would
    // wrap to 0 and the empty string would fail the comparison.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1),
              "----------- Travel Report -----------             " + std::string(today) + " \r\n");
    // The line break in front makes this match a whole line, not the tail of a longer one.
    EXPECT_NE(text.find("\r\nTurn right on MAIN ST and go east 1.000 mile(s). (30.00 mph) \r\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("Fuel Usage: 20.0 mi/gal \r\n"));
}

TEST(TurnWording, TheTurnFollowsTheChangeOfCompassSector) {
    struct Case {
        int now, before;
        const char* text;
    };
    // The wording depends on the difference of the sectors modulo 8, so it must hold across the
    // wrap: from 7 to 0 is +1, a slight right, and from 6 to 1 is +3, a hard right. A sector of -1
    // before means there is no earlier direction to turn from.
    const Case cases[] = {{2, -1, "      -"},          {0, 0, "Continue"},       {1, 0, "Slight turn right"},
                          {2, 0, "Turn right"},         {3, 0, "Hard right"},     {4, 0, "Turn around"},
                          {5, 0, "Hard left"},          {6, 0, "Turn left"},      {7, 0, "Slight turn left"},
                          {0, 7, "Slight turn right"},  {6, 1, "Hard left"},      {1, 6, "Hard right"}};
    for (const Case& c : cases) EXPECT_EQ(route_turn_text(c.now, c.before), c.text) << c.now << " " << c.before;
}

TEST(LegTime, TheLegTakesDistanceOverSpeedUnlessTheSpeedIsZeroOrBelow) {
    RoutingMachine machine;
    // Speeds are indexed by type minus one: type 1 has 60, type 2 has 0, type 3 has -30 and type 8
    // has 10.
    settings.travel_speeds = {60, 0, -30, 20, 20, 1, 1, 10};
    // The total starts at 1.0 hours and the sum since the stop at zero, which shows that a leg is
    // added to both and replaces neither: 90/60 = 1.5 gives 2.5 and 1.5.
    TravelTotals total{0, 1.0, 0, 0}, since_stop;
    EXPECT_EQ(add_leg_time(1, 90.0, total, since_stop), 60.0);
    EXPECT_EQ(total.hours, 2.5);
    EXPECT_EQ(since_stop.hours, 1.5);
    EXPECT_EQ(add_leg_time(2, 90.0, total, since_stop), 0.0);
    EXPECT_EQ(add_leg_time(3, 90.0, total, since_stop), -30.0);
    // Types outside 1 to 8 use the eighth speed. Each of these two legs adds 5/10 = 0.5 hours, and
    // the legs at speeds 0 and -30 added nothing, so the total goes from 2.5 to 3.5.
    EXPECT_EQ(add_leg_time(-1, 5.0, total, since_stop), 10.0);
    EXPECT_EQ(add_leg_time(9, 5.0, total, since_stop), 10.0);
    EXPECT_EQ(total.hours, 3.5);
}

}  // namespace
