// The route entered by hand: the street each leg is put on (the candidates of the box by their slopes, the
// samples' vote among several), the distance with each leg's grade, the keys that change the route, and the
// side keys that help to find a point without leaving the route.
#include "routing/manual_route.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "routing/leg_street.h"
#include "routing_fixture.h"
#include "view/cursor_loop_commands.h"
#include "view/map_rendering.h"

using ::testing::HasSubstr;

namespace {

constexpr BiosKeyWord F1 = bios_key_word(SCAN_F1, 0);

TEST(LegStreet, TheSlopesOfTheLineAcceptedForEachSectorOfTheStreetsSlope) {
    // Segments from (0, 0) to (dx, dy), lines from (1000, 1000) by (dx, dy); the table's edges on both sides.
    const struct {
        int sx, sy, lx, ly;
        bool match;
    } cases[] = {
        {2, 1, 100, 99, true},     {2, 1, 1, 1, false},      {2, 1, 100, -49, true},   {2, 1, 2, -1, false},
        {1, 1, 100, 1, true},      {1, 1, 100, 0, false},    {1, 1, 100, 199, true},   {1, 1, 1, 2, false},
        {1, 2, 100, 51, true},     {1, 2, 2, 1, false},      {1, 2, 0, 1, true},       {1, 2, 1, -1, false},
        {1, 3, 100, 101, true},    {1, 3, 1, 1, false},      {1, 3, 100, -201, true},  {1, 3, 1, -2, false},
        {0, 1, 0, -1, true},       {0, 1, 1, 1, false},      {-2, 1, 100, 49, true},   {-2, 1, 2, 1, false},
        {-2, 1, 100, -99, true},   {-2, 1, 1, -1, false},    {-1, 1, 100, -199, true}, {-1, 1, 1, -2, false},
        {-1, 1, 100, -1, true},    {-1, 1, 1, 0, false},     {-1, 2, 100, -51, true},  {-1, 2, 2, -1, false},
        {-1, 2, 0, 1, false},      {-1, 3, 100, -101, true}, {-1, 3, 1, -1, false},    {-1, 3, 100, 201, true},
        {-1, 3, 1, 2, false},      {-1, 3, 0, 1, true},     {5, 0, 0, 1, false},      {5, 0, -5, 0, true},
    };
    for (const auto& one : cases) {
        const Point s{static_cast<std::int16_t>(one.sx), static_cast<std::int16_t>(one.sy)};
        const Point l{static_cast<std::int16_t>(1000 + one.lx), static_cast<std::int16_t>(1000 + one.ly)};
        EXPECT_EQ(directions_match({0, 0}, s, {1000, 1000}, l), one.match)
            << one.sx << "," << one.sy << " against " << one.lx << "," << one.ly;
    }
}

// The view 5000..10000 (its margin 78, its nearest-street box 39 around a sample). Streets 0 and 1 run
// east and south from 6000,6000 and 7000,6000 (the second with grade 4), street 2 diagonally across both
// ends; further south, streets side by side for the vote, and streets of types 6, 7 and 8. A sorted street
// is found only from 100 units above its smaller y on, so the legs on the long streets start at their top.
class ManualRoute : public ::testing::Test {
protected:
    void SetUp() override {
        machine_.open_set(AreaNumber::A, "hand",
                          {{6000, 6000, 7000, 6000, 0},
                           {7000, 6000, 7000, 7000, 0, 3, 4},
                           {6000, 6000, 7000, 7000, 0},
                           {6000, 8000, 6250, 8000, 0},
                           {6550, 8000, 6850, 8000, 0},
                           {6000, 8040, 7000, 8040, 0},
                           {6000, 8400, 7000, 8400, 0, 6},
                           {6000, 8480, 7000, 8480, 0, 7},
                           {6000, 9000, 7000, 9000, 0, 8}});
        compute_view();
        redraw_map();
        RoutingMachine::start_route_at({6000, 6000});
        map_cursor = {6000, 6000};
    }
    ScriptedMachine& machine() { return machine_.machine(); }
    std::string message_line() const { return machine_.view.console.trimmed_row(24); }
    int pixel_at(Point map) {
        const ScreenPoint at = map_to_screen(map);
        return machine().pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // The cursor moved by whole default steps of 100 units.
    void steps(BiosKeyWord arrow, int count) {
        for (int i = 0; i < count; ++i) machine().press(arrow);
    }
    RoutingMachine machine_;
};

TEST_F(ManualRoute, EachLegIsPutOnTheStreetThatJoinsItsEnds) {
    const struct {
        Point p, q;
        std::int32_t street;
    } cases[] = {
        {{6000, 6000}, {7000, 6000}, 0},    // the diagonal and the vertical cross the box at other slopes
        {{7000, 6000}, {6000, 6000}, 0},    // either way along the street
        {{7000, 6000}, {7000, 7000}, 1},
        {{6000, 6000}, {6800, 6800}, 2},    // street 0 on the box's edge: slope 1 is not below 1
        {{7000, 7000}, {7300, 6700}, -1},   // the ends of 1 and 2 that touch the box are points: vertical
        {{6000, 6000}, {6000, 6000}, -1},   // the same point
        {{6000, 8000}, {7000, 8000}, 3},    // 3 and 4 vote twice each, 3 first; the 40 units away is outside
        {{7000, 8010}, {6000, 8010}, 3},    // whichever end comes first
        {{6000, 8030}, {7000, 8030}, 5},    // nearest to every sample
        {{6000, 8020}, {7000, 8020}, 3},    // 20 from both: the first of the equally near, 3 (then 5) wins
        {{6000, 8200}, {7000, 8200}, -1},   // too far from everything: no candidate in the box
        {{6000, 8440}, {7000, 8440}, -1},   // types 6 and 7 40 away: the samples find no marked street
        {{6000, 8400}, {7000, 8400}, 6},    // a type 6 street carries a leg by hand
        {{6000, 9000}, {7000, 9000}, -1},   // type 8 never does
    };
    for (const auto& one : cases)
        EXPECT_EQ(find_street_between(one.p, one.q), StreetNumber{one.street})
            << one.p.x << "," << one.p.y << " to " << one.q.x << "," << one.q.y;
}

TEST_F(ManualRoute, TheDistanceCountsEachLegWithItsGradeAndALonePointToTheCursor) {
    // 1000 units on street 0, 1000 on street 1 of grade 4 and 300,300 off-road at 5 miles per 1000 units.
    steps(BIOS_KEY_RIGHT, 10);
    machine().press(BIOS_KEY_INS);
    steps(BIOS_KEY_DOWN, 10);
    machine().type("0");
    steps(BIOS_KEY_RIGHT, 3);
    steps(BIOS_KEY_UP, 3);
    machine().press(BIOS_KEY_INS).type("d");
    const double expected = 5.0 + 5.0 * 1.2 + std::sqrt(2 * 300.0 * 300.0) * 0.005;
    char text[96];
    std::snprintf(text, sizeof text, "Travel Distance: %.4f mile(s).", expected);
    EXPECT_STREQ(text, "Travel Distance: 13.1213 mile(s).");
    std::string shown;
    machine().run_program([&] { manual_route_insert(); });
    shown = message_line();
    EXPECT_THAT(shown, HasSubstr(text));
    machine().type("x").press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
    ASSERT_EQ(route.count, 4);
    EXPECT_EQ(route.at(1), (RoutePoint{{7000, 6000}, StreetNumber{0}, false}));
    EXPECT_EQ(route.at(2), (RoutePoint{{7000, 7000}, StreetNumber{1}, false}));
    EXPECT_EQ(route.at(3), (RoutePoint{{7300, 6700}, OFF_ROAD, false}));
    EXPECT_EQ(message_line(), "");

    settings.metric_units = 1;
    EXPECT_DOUBLE_EQ(manual_route_distance(route, map_cursor), expected * KILOMETRES_PER_MILE);
    RoutingMachine::start_route_at({6000, 6000});
    EXPECT_DOUBLE_EQ(manual_route_distance(route, {6000, 6300}), 1.5 * KILOMETRES_PER_MILE);  // no grade factor
}

TEST_F(ManualRoute, WithoutLengthTheDistanceAsksForAKnownOne) {
    machine().type("D");
    machine().run_program([&] { manual_route_insert(); });
    EXPECT_EQ(message_line(), NO_KNOWN_DISTANCE);
    machine().type("x");
    EXPECT_THAT(message_line(), HasSubstr("Route:  Distance  INS  DEL"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(ManualRoute, DeleteDropsTheLastPointOrMovesALoneStartAndStopAndClearChangeTheRoute) {
    steps(BIOS_KEY_RIGHT, 10);
    machine().press(BIOS_KEY_INS).type("@");
    machine().run_program([&] { manual_route_insert(); });
    EXPECT_THAT(message_line(), HasSubstr(STOP_INCLUDED_NOTICE));
    machine().type("x");
    steps(BIOS_KEY_DOWN, 5);
    machine().press(BIOS_KEY_INS).press(BIOS_KEY_INS);  // the same point again: off-road
    ASSERT_EQ(route.count, 4);
    EXPECT_TRUE(route.at(1).stop);
    EXPECT_EQ(route.at(2), (RoutePoint{{7000, 6500}, StreetNumber{1}, false}));
    EXPECT_EQ(route.at(3), (RoutePoint{{7000, 6500}, OFF_ROAD, false}));
    EXPECT_EQ(pixel_at({6500, 6000}), color_pink);
    EXPECT_EQ(pixel_at({7000, 6300}), color_pink);
    const ScreenPoint stop = map_to_screen({7000, 6000});
    EXPECT_EQ(machine().pixel(static_cast<int>(stop.x) + 1, static_cast<int>(stop.y) + 2), color_light_green);  // the stop's token beside the legs

    machine().press(BIOS_KEY_DEL).press(BIOS_KEY_BACKSPACE);
    steps(BIOS_KEY_UP, 3);
    EXPECT_EQ(route.count, 2);
    EXPECT_NE(pixel_at({7000, 6300}), color_pink);  // the map screen came back without the dropped leg
    EXPECT_EQ(pixel_at({6500, 6000}), color_pink);

    machine().type("$").type(".");
    EXPECT_EQ(route.count, 1);
    EXPECT_EQ(route.at(0).point, (Point{7000, 6200}));
    EXPECT_NE(pixel_at({6500, 6000}), color_pink);
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
    EXPECT_EQ(message_line(), "");
}

TEST_F(ManualRoute, SpaceShowsTheSideCommandsWhichLeaveTheRouteAsItIs) {
    steps(BIOS_KEY_RIGHT, 10);
    machine().press(BIOS_KEY_INS);
    machine().run_program([&] { manual_route_insert(); });
    EXPECT_EQ(message_line(), " Route:  Distance  INS  DEL  @Stop  $clear  F1-Help  ESC   ... more ...");
    machine().type(" ");
    EXPECT_EQ(message_line(), " Route:  Identify  View  Street  Place  Move  Zoom  Join   ... more ...");

    machine().type("p");  // no places
    EXPECT_EQ(message_line(), NO_PLACES_IN_MEMORY);
    machine().type("x");
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));

    machine().type("v");
    EXPECT_THAT(machine().screen(), HasSubstr("View"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));
    machine().type("z").press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));

    machine().type("i");  // street 0 under the cursor
    EXPECT_THAT(message_line(), HasSubstr("MAIN ST"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));

    steps(BIOS_KEY_LEFT, 3);
    machine().type("j");  // the nearer end of street 0
    EXPECT_EQ(map_cursor, (Point{7000, 6000}));

    machine().type("m").type("x").enter("6500,7500");
    EXPECT_EQ(map_cursor, (Point{6500, 7500}));
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));

    machine().press(F1);
    EXPECT_THAT(machine().screen(), HasSubstr("Route"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));
    EXPECT_EQ(pixel_at({6500, 6000}), color_pink);

    machine().type("s").press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Identify  View"));
    EXPECT_EQ(pixel_at({6500, 6000}), color_pink);

    machine().type(" ").press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
    EXPECT_EQ(route.count, 2);
}

TEST_F(ManualRoute, WithPlacesPlaceSearchesThemByName) {
    ViewMachine::add_places({{6500, 7500}});
    machine().type("p");
    machine().run_program([&] { manual_route_insert(); });
    EXPECT_THAT(message_line(), HasSubstr("Enter place name:"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_THAT(message_line(), HasSubstr("Route:  Distance"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
}

TEST_F(ManualRoute, AfterAScrollTheRouteAndItsBarAreDrawnAgain) {
    settings.auto_scroll = 1;
    const auto near_top = static_cast<std::int16_t>(map_view.window.y1 + 50);
    RoutingMachine::start_route_at({6000, near_top});
    map_cursor = {7000, near_top};
    machine().press(BIOS_KEY_INS).press(BIOS_KEY_UP);
    machine().run_program([&] { manual_route_insert(); });
    EXPECT_LT(map_view.window.y1, near_top - 1000);  // centred at the cursor
    EXPECT_EQ(pixel_at({6500, near_top}), color_pink);
    EXPECT_THAT(message_line(), HasSubstr("Route:  Distance"));
    machine().press(BIOS_KEY_ESC);
    EXPECT_TRUE(machine().program_ended());
}

}  // namespace
