// The automatic route over small street networks: every route found is checked against the independent search
// of independent_route.h (its cost within the slack of the trace back, its legs along the traffic and through
// shared ends of one level), and the small networks' routes were worked by hand. Also the cost of a stretch,
// the passage between two segments, the loading of the search box and the node table's memory.
#include "routing/route_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/base/kept_value.h"
#include "independent_route.h"
#include "routing_fixture.h"

namespace {

// The whole map: every segment of the small networks lies in it and in the view.
constexpr Box WHOLE_BOX{5500, 5500, 7500, 7500};

struct LegResult {
    std::vector<std::string> notices;
    int first_point = 0;  // the route's point 0 before the leg
};

// Loads the network's routable segments and routes from the route's last point to the destination.
LegResult route_one_leg(Point destination, Box box = WHOLE_BOX) {
    LegResult result;
    RouteSearch search;
    search.dialogue.notice = [&](std::string_view text) { result.notices.emplace_back(text); };
    // The factors must stand before the loading, which leaves out street types that have none, and
    // the node table must be allocated before it is filled.
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    EXPECT_TRUE(allocate_route_nodes());
    route_nodes.count = 0;
    leg_street_count = load_route_streets(search, box, route.last().point, destination);
    // The tests judge the outcome by the notices and the points in the route, so the return value
    // is dropped.
    static_cast<void>(route_leg(search, route, destination));
    return result;
}

// A route point carries the segment travelled to reach it, so the list starts behind point
// `first`, where the leg begins. Points with a negative street number are left out, and a street
// that is left and entered again appears twice.
std::vector<int> leg_streets(int first = 0) {
    std::vector<int> streets;
    for (int index = first + 1; index < route.count; ++index)
        if (route.at(index).street.value >= 0) streets.push_back(route.at(index).street.value);
    return streets;
}

independent::Speeds speeds_in_settings() { return settings.travel_speeds; }

// The ladder: a top row a-b-c and a bottom row d-e-f, 500 units apart, joined by a-d, b-e, c-f; all side streets
// (type 3, 30 mph) both ways, level 0, unless a case changes them.
std::vector<StreetBytes> ladder() {
    // Each segment runs east or south from its end A to its end B, so traffic 1 means that
    // direction and traffic 2 means west or north.
    return {
        {6000, 6000, 6500, 6000, 0},  // 0 a-b
        {6500, 6000, 7000, 6000, 0},  // 1 b-c
        {6000, 6500, 6500, 6500, 0},  // 2 d-e
        {6500, 6500, 7000, 6500, 0},  // 3 e-f
        {6000, 6000, 6000, 6500, 0},  // 4 a-d
        {6500, 6000, 6500, 6500, 0},  // 5 b-e
        {7000, 6000, 7000, 6500, 0},  // 6 c-f
    };
}

// One network with one leg through it. The expected streets are segment indexes in the order of
// travel. The speeds go by street type, type 1 first, so type t takes speeds[t - 1] and type 3
// runs at 30.
struct NetworkCase {
    std::string name;
    std::vector<StreetBytes> streets;
    Point start, destination;
    std::vector<int> expected_streets;  // empty: no way
    std::array<std::int16_t, 8> speeds = {55, 45, 30, 20, 20, 1, 1, 10};
};

std::vector<NetworkCase> network_cases() {
    std::vector<NetworkCase> cases;
    // Changes a fresh ladder for each case, so that no change reaches the next one.
    const auto with = [](auto change) {
        std::vector<StreetBytes> streets = ladder();
        change(streets);
        return streets;
    };
    // Both points lie inside their segments, 100 units from the outer ends a and c and 400 from b,
    // so each has just one segment under it.
    const Point on_a_b{6100, 6000}, on_b_c{6900, 6000};
    cases.push_back({"straight on", ladder(), on_a_b, on_b_c, {0, 1}});
    // Segment 1 now runs from c to b only and must be entered at c. By b, e and f that is 400 +
    // 500 + 500 + 500 + 100 = 2000 units, against 2200 by a and d.
    cases.push_back({"a one-way street is not driven backwards",
                     with([](auto& s) { s[1].traffic = 2; }), on_a_b, on_b_c, {0, 5, 3, 6, 1}});
    // With b-e closed as well, the longer way by a and d is the one left.
    cases.push_back({"a closed street is never used",
                     with([](auto& s) { s[1].traffic = 2, s[5].traffic = 0; }), on_a_b, on_b_c, {0, 4, 2, 3, 6, 1}});
    // At b segment 1 is on level 1 while segments 0 and 5 are on level 0. Its end at c is still on
    // level 0, so the route comes in from there.
    cases.push_back({"streets on different levels at a shared point do not meet",
                     with([](auto& s) { s[1].level_a = 1; }), on_a_b, on_b_c, {0, 5, 3, 6, 1}});
    cases.push_back({"a bridge meets a street of its own level",
                     with([](auto& s) { s[1].level_a = 1, s[0].level_b = 1, s[5].level_a = 1; }), on_a_b, on_b_c,
                     {0, 1}});
    // By c the leg is 1500 units long and costs about 3480. By b-e it is 1300 units long but costs
    // about 5670, as 500 units at 20 mph cost 2500 and grade 4 adds a fifth to that.
    cases.push_back({"the cheaper way over faster streets beats the shorter one up a grade",
                     with([](auto& s) { s[5].type = 5, s[5].grade = 4, s[1].type = 1, s[6].type = 1; }), on_a_b,
                     {6900, 6500}, {0, 1, 6, 3}});
    // The destination can be reached from c only, and c only over c-f, which is closed.
    cases.push_back({"no way into a one-way street whose entry is closed off",
                     with([](auto& s) { s[1].traffic = 2, s[6].traffic = 0; }), on_a_b, on_b_c, {}});
    cases.push_back({"along a one-way street the way it runs", with([](auto& s) { s[1].traffic = 1; }), {6600, 6000},
                     on_b_c, {1}});
    // The start leaves segment 1 at c and the route comes back into it at b, so segment 1 stands
    // first and last in the list.
    cases.push_back({"against a one-way street the route leaves it and comes back",
                     with([](auto& s) { s[1].traffic = 1; }), on_b_c, {6600, 6000}, {1, 6, 3, 5, 1}});
    // Without the lower row the end at c is a dead end.
    cases.push_back({"against a one-way street with no way round",
                     {{6000, 6000, 6500, 6000, 0}, {6500, 6000, 7000, 6000, 0, 3, 0, 1}}, on_b_c, {6600, 6000}, {}});
    cases.push_back({"a two-way street is driven back directly", ladder(), on_b_c, {6600, 6000}, {1}});
    // Type 4 takes speeds[3]. At 0 it shuts b-e just as closing the street does, so the same way
    // round by a and d is expected.
    NetworkCase no_speed{"a street type of speed 0 is no way",
                         with([](auto& s) { s[1].traffic = 2, s[5].type = 4; }), on_a_b, on_b_c, {0, 4, 2, 3, 6, 1}};
    no_speed.speeds[3] = 0;
    cases.push_back(no_speed);
    // Copied after the changes to streets and speeds, so that only the name and the value of the
    // speed differ.
    NetworkCase negative = no_speed;
    negative.name = "a street type of negative speed is no way";
    negative.speeds[3] = -5;
    cases.push_back(negative);
    return cases;
}

// A route is held against three things: the segments worked by hand, a check of the route's own
// legs, and the cheapest cost of the other search. The machine is built inside the loop, so each
// case has a fixture of its own.
TEST(SmallNetworks, RoutesFollowTrafficClosuresLevelsAndCostsAsTheIndependentSearch) {
    for (const NetworkCase& test : network_cases()) {
        SCOPED_TRACE(test.name);
        RoutingMachine machine;
        settings.travel_speeds = test.speeds;
        machine.open_set(AreaNumber::A, "net", test.streets);
        RoutingMachine::start_route_at(test.start);
        const LegResult result = route_one_leg(test.destination);

        std::vector<bool> usable;
        for (const StreetBytes& street : test.streets) usable.push_back(independent::routable(street, test.speeds));
        // Closed segments are passed over, since a leg cannot begin or end on one; -1 means that
        // no open segment lies under the point.
        const auto segment_under = [&](Point point) {
            for (std::size_t index = 0; index < test.streets.size(); ++index)
                if (test.streets[index].traffic != 0 && independent::on_segment(test.streets[index], point))
                    return static_cast<int>(index);
            return -1;
        };
        const std::optional<std::int64_t> cheapest =
            independent::cheapest_cost(test.streets, usable, segment_under(test.start), test.start,
                                       segment_under(test.destination), test.destination, test.speeds);
        // No way is a result of its own: the independent search must agree, and the user gets
        // exactly one notice. The route's points are not looked at in that case.
        if (test.expected_streets.empty()) {
            EXPECT_FALSE(cheapest);
            EXPECT_EQ(result.notices, std::vector<std::string>{std::string(AUTOROUTE_FAILURE_NOTICE)});
            continue;
        }
        EXPECT_TRUE(result.notices.empty());
        EXPECT_EQ(leg_streets(), test.expected_streets);
        EXPECT_EQ(route.last().point, test.destination);
        const independent::RouteCheck check = independent::check_route(route, 0, test.streets, test.speeds);
        EXPECT_EQ(check.broken, "");
        ASSERT_TRUE(cheapest);
        // The independent cost is the least there is, so a route below it would have a wrong cost
        // or a forbidden passage. It may lie above by PREDECESSOR_SLACK at most, the tolerance
        // with which the trace back picks a predecessor.
        EXPECT_GE(check.cost, *cheapest);
        EXPECT_LE(check.cost, *cheapest + PREDECESSOR_SLACK);
    }
}

// A grid of 7 x 7 crossings 100 units apart with streets missing, one-way, closed, on other levels, of every
// type and grade, their ends in either order; from a point inside one open street to a point inside another.
struct RandomGrid {
    std::vector<StreetBytes> streets;
    Point start, destination;
};

// mt19937 gives the same numbers for a seed on every platform, and taking remainders keeps the
// grid the same too, which the library's distributions would not guarantee. A failing seed can
// thus be repeated. A draw added, dropped or moved changes the draws after it, and so the grids.
RandomGrid random_grid(unsigned seed) {
    std::mt19937 random(seed);
    const auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    constexpr int SIZE = 7, STEP = 100, ORIGIN = 6000;
    // Type 3 is twice as likely as any other. Types 0 and 6 carry no route, so about two streets
    // in nine are there to be left out.
    constexpr int TYPES[] = {1, 2, 3, 3, 4, 5, 7, 6, 0};
    RandomGrid grid;
    for (int row = 0; row < SIZE; ++row)
        for (int column = 0; column < SIZE; ++column)
            for (const bool across : {true, false}) {
                // The last column has no street to the east and the last row none to the south.
                // That leaves 84 places, of which about 15 in 100 stay empty.
                if ((across && column == SIZE - 1) || (!across && row == SIZE - 1) || chance(15)) continue;
                StreetBytes street{ORIGIN + column * STEP, ORIGIN + row * STEP, ORIGIN + (column + across) * STEP,
                                   ORIGIN + (row + !across) * STEP, 0};
                // With the ends swapped in half the streets, traffic from A to B may also run west
                // or north.
                if (chance(50)) std::swap(street.xa, street.xb), std::swap(street.ya, street.yb);
                street.type = TYPES[random() % std::size(TYPES)];
                street.grade = chance(30) ? static_cast<int>(random() % 5) : 0;
                // A quarter of the streets are one-way, in either direction. Of the rest 7 in 100
                // are closed, about 5 in 100 of all, and the others go both ways.
                street.traffic = chance(25) ? 1 + static_cast<int>(random() % 2) : chance(7) ? 0 : 3;
                if (chance(8)) street.level_a = 1;
                if (chance(8)) street.level_b = 1;
                grid.streets.push_back(street);
            }
    // Draws until it meets a street that is neither closed nor of type 0 or 6, so the grid must
    // hold at least one. A part of 10 to 89 hundredths keeps the point off the crossings, where
    // several segments meet: part 37 of a street from 6100 to 6000 gives 6063.
    const auto inner_point = [&]() {
        for (;;) {
            const StreetBytes& street = grid.streets[random() % grid.streets.size()];
            if (street.traffic == 0 || street.type == 0 || street.type == 6) continue;
            const int part = 10 + static_cast<int>(random() % 80);
            return Point{static_cast<std::int16_t>(street.xa + (street.xb - street.xa) * part / STEP),
                         static_cast<std::int16_t>(street.ya + (street.yb - street.ya) * part / STEP)};
        }
    };
    // Both points may fall on the same street, even against its one-way traffic, so the way round
    // and back into it is tried here as well.
    grid.start = inner_point();
    grid.destination = inner_point();
    return grid;
}

TEST(RandomNetworks, EveryRouteCostsWhatTheIndependentSearchFindsWithinTheSlack) {
    int routes_found = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RoutingMachine machine;
        const RandomGrid grid = random_grid(seed);
        machine.open_set(AreaNumber::A, "grid", grid.streets);
        RoutingMachine::start_route_at(grid.start);
        const LegResult result = route_one_leg(grid.destination);

        const independent::Speeds speeds = speeds_in_settings();
        std::vector<bool> usable;
        for (const StreetBytes& street : grid.streets) usable.push_back(independent::routable(street, speeds));
        // Closed streets need no test here: the points lie inside open ones, and the streets of
        // the grid touch only at their ends.
        const auto segment_under = [&](Point point) {
            for (std::size_t index = 0; index < grid.streets.size(); ++index)
                if (independent::on_segment(grid.streets[index], point)) return static_cast<int>(index);
            return -1;
        };
        const std::optional<std::int64_t> cheapest = independent::cheapest_cost(
            grid.streets, usable, segment_under(grid.start), grid.start, segment_under(grid.destination),
            grid.destination, speeds);
        // Here both searches must find no way. A way that only the independent search finds fails
        // below, where no notice is allowed.
        if (!cheapest) {
            EXPECT_EQ(result.notices, std::vector<std::string>{std::string(AUTOROUTE_FAILURE_NOTICE)});
            continue;
        }
        ++routes_found;
        EXPECT_TRUE(result.notices.empty());
        EXPECT_EQ(route.last().point, grid.destination);
        const independent::RouteCheck check = independent::check_route(route, 0, grid.streets, speeds);
        EXPECT_EQ(check.broken, "");
        EXPECT_GE(check.cost, *cheapest);
        EXPECT_LE(check.cost, *cheapest + PREDECESSOR_SLACK);
    }
    // Without this floor the test would also pass if hardly any grid had a route.
    EXPECT_GT(routes_found, 40);  // the others are checked to have no way
}

// The cost is the distance times 100 over the speed, plus 5 in 100 for each step of grade,
// truncated. For type 4 at 20 mph and grade 3, 123 units make 615, then 707.25, so 707.
TEST(RouteCosts, AStretchCostsItsLengthTimesTheSpeedFactorAndTheGrade) {
    RouteSearch search;
    search.type_cost_factors = type_cost_factors_of({55, 50, 30, 20, 20, 1, 1, 10});
    struct Case {
        int type, grade;
        std::int64_t distance, cost;
    };
    const Case cases[] = {{2, 2, 1000, 2200}, {2, 0, 1000, 2000}, {3, 0, 300, 1000}, {4, 3, 123, 707},
                          {7, 0, 7, 700},     {2, 1, 0, 0}};
    for (const Case& c : cases) {
        StreetRecord segment;
        segment.flags = pack_street_flags(c.type, c.grade, 3, 0, 0);
        EXPECT_EQ(apply_segment_cost(search, segment, c.distance), c.cost) << c.type << " " << c.distance;
    }
    EXPECT_EQ(int_point_distance({100, 100}, {100, 50}), 50);
    EXPECT_EQ(int_point_distance({100, 100}, {40, 100}), 60);
    EXPECT_EQ(int_point_distance({0, 0}, {3, 5}), 5);  // 5.83 truncated
    // 31999 times the root of 2 is 45253.4. The result is above 32767, so a distance does not fit
    // the 16 bits of a coordinate.
    EXPECT_EQ(int_point_distance({1, 1}, {32000, 32000}), 45253);
}

// A speed above 0 is needed but not enough: types 6 and 8 have one and are still refused, and type
// 0 has no entry in the speeds. Type 7 is routable even at 1 mph.
TEST(RouteCosts, ASpeedOfZeroOrBelowGivesNoFactorAndTheTypeIsNotRoutable) {
    RouteSearch search;
    search.type_cost_factors = type_cost_factors_of({55, 0, -30, 20, 20, 1, 1, 10});
    EXPECT_TRUE(routable_street_type(search, 1));
    EXPECT_FALSE(routable_street_type(search, 2));
    EXPECT_FALSE(routable_street_type(search, 3));
    EXPECT_FALSE(routable_street_type(search, 6));
    EXPECT_FALSE(routable_street_type(search, 0));
    EXPECT_FALSE(routable_street_type(search, 8));
    EXPECT_TRUE(routable_street_type(search, 7));
}

// The result is the point where travel leaves the first segment and enters the second, or nothing.
// Traffic 1 leaves at B and enters at A, traffic 2 the other way round, traffic 3 at either end.
// With reverse set, travel goes from the second segment into the first.
TEST(SegmentPassage, TravelPassesAtASharedEndOfOneLevelThatBothTrafficsAllow) {
    // The type comes last here, though it is packed first, so that most cases can leave out both
    // levels and type.
    const auto segment = [](Point a, Point b, int traffic, int level_a = 0, int level_b = 0, int type = 3) {
        StreetRecord record{a.x, a.y, b.x, b.y, 0, pack_street_flags(type, 0, traffic, level_a, level_b)};
        return record;
    };
    const Point p{100, 100}, q{200, 100}, r{300, 100};
    struct Case {
        const char* name;
        StreetRecord first, second;
        bool reverse;
        std::optional<Point> junction;
    };
    // The two cases asked backwards show the turn. With p-q first and q-r second, travel leaves
    // q-r at r and does not meet p-q; with the two exchanged it leaves p-q at q, where q-r begins.
    // In the last case both ends are shared, and p, the end A of the first segment, is the one
    // given.
    const Case cases[] = {
        {"two-way into two-way", segment(p, q, 3), segment(q, r, 3), false, q},
        {"forward into forward", segment(p, q, 1), segment(q, r, 1), false, q},
        {"forward into one entered only at its far end", segment(p, q, 1), segment(q, r, 2), false, std::nullopt},
        {"one way from B to A leaves at A only", segment(p, q, 2), segment(q, r, 3), false, std::nullopt},
        {"one way from B to A out of its end A", segment(q, p, 2), segment(q, r, 3), false, q},
        {"reverse out of end A", segment(q, p, 1), segment(r, q, 2), true, std::nullopt},
        {"asked backwards: may the second pass into the first", segment(p, q, 1), segment(q, r, 1), true, std::nullopt},
        {"asked backwards the way they run", segment(q, r, 1), segment(p, q, 1), true, q},
        {"closed", segment(p, q, 0), segment(q, r, 3), false, std::nullopt},
        {"other levels", segment(p, q, 3, 0, 1), segment(q, r, 3, 0, 0), false, std::nullopt},
        {"the same level above ground", segment(p, q, 3, 0, 2), segment(q, r, 3, 2, 0), false, q},
        {"no shared end", segment(p, q, 3), segment(r, {400, 100}, 3), false, std::nullopt},
        {"type 8 carries no route", segment(p, q, 3, 0, 0, 8), segment(q, r, 3), false, std::nullopt},
        {"end A tried first", segment(p, q, 3), segment(q, p, 3), false, p},
    };
    for (const Case& c : cases) EXPECT_EQ(segments_connect(c.first, c.second, c.reverse), c.junction) << c.name;
}

// Type, speed, place and the deleted mark decide what is loaded, but not traffic: the closed
// segment 6 gets a node, and segments_connect is what refuses a passage through it.
TEST(RouteLoading, AllRoutableSegmentsInTheViewAndBoxAreLoadedWhenTheyFit) {
    RoutingMachine machine;
    machine.open_set(AreaNumber::A, "load",
                     {{6000, 6000, 6100, 6000, 0, 3},        // 0 loaded
                      {6100, 6000, 6200, 6000, 0, 6},        // 1 type 6: never
                      {6200, 6000, 6300, 6000, 0, 0},        // 2 type 0: never
                      {6300, 6000, 6400, 6000, 0, 8},        // 3 type 8: never
                      {6400, 6000, 6500, 6000, 0, 4},        // 4 speed 0: never
                      {6500, 6000, 6600, 6000, 0, 1},        // 5 loaded
                      {6600, 6000, 6700, 6000, 0, 7, 0, 0},  // 6 closed, still loaded
                      {7600, 6000, 7700, 6000, 0, 3},        // 7 outside the box
                      {6000, 6100, 6100, 6100, 0, 3, 0, 3, 0, 0, true},  // 8 deleted
                      {6000, 9000, 6100, 9000, 0, 3}});      // 9 below the view (which ends at 8230)
    // This is the speed of type 4, and it must be 0 before the factors are made from the speeds.
    settings.travel_speeds[3] = 0;
    // The view limits the loading together with the box, so it has to be computed first.
    compute_view();
    RouteSearch search;
    std::vector<std::pair<Point, Point>> shown;
    search.dialogue.show_loaded_segment = [&](Point a, Point b) { shown.emplace_back(a, b); };
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    ASSERT_TRUE(allocate_route_nodes());
    // The box reaches down to 9500, so segment 9 at y 9000 lies inside it and only the view keeps
    // it out. Segment 7 begins at 7600, past the right edge.
    Box box{5500, 5500, 7500, 9500};
    EXPECT_EQ(load_route_streets(search, box, {6000, 6000}, {6600, 6000}), 3);
    ASSERT_EQ(route_nodes.count, 3);
    EXPECT_EQ(route_nodes.at(0).street, StreetNumber{0});
    EXPECT_EQ(route_nodes.at(1).street, StreetNumber{5});
    EXPECT_EQ(route_nodes.at(2).street, StreetNumber{6});
    // The callback is run once for each segment loaded and not for those refused.
    EXPECT_EQ(shown.size(), 3u);
}

// With more segments in the box than the table holds, the local streets are loaded only as far from the ends as
// needed to reach 20 majors: here 21 majors lie within 75 units of the start, so the local streets are loaded
// within that smallest window, and with the budget left the majors of the whole box.
TEST(RouteLoading, AFullBoxLoadsHighwaysAndTheLocalStreetsNearTheEndsOnly) {
    RoutingMachine machine;
    std::vector<StreetBytes> streets;
    for (int i = 0; i < 21; ++i) streets.push_back({6000 + 2 * i, 6010, 6001 + 2 * i, 6010, 0, 2});  // 0..20
    for (int i = 0; i < 3; ++i) streets.push_back({6020, 6040 + 10 * i, 6030, 6040 + 10 * i, 0, 3});  // 21..23
    // These ten lie within 600 units of both ends in each direction but not within 300, so only
    // the widest window would bring them in.
    for (int i = 0; i < 10; ++i) streets.push_back({6500, 6500 + 10 * i, 6510, 6500 + 10 * i, 0, 4});  // 24..33
    streets.push_back({6100, 6900, 6200, 6900, 0, 1});  // 34
    streets.push_back({6300, 6900, 6400, 6900, 0, 1});  // 35
    machine.open_set(AreaNumber::A, "full", streets);
    RouteSearch search;
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    // 36 routable segments lie in the box, too many for a table of 30. The capacity must be set
    // before the allocation, which takes its size from it.
    route_node_capacity = 30;
    ASSERT_TRUE(allocate_route_nodes());
    // The box is 1000 x 1000: the windows' half sizes are 600, 300, 150 and 75 in both directions.
    EXPECT_EQ(load_route_streets(search, {6000, 6000, 7000, 7000}, {6000, 6000}, {7000, 7000}), 26);
    std::vector<int> loaded;
    for (const RouteNode& node : route_nodes.loaded()) loaded.push_back(node.street.value);
    std::vector<int> expected;
    for (int i = 0; i < 24; ++i) expected.push_back(i);
    expected.push_back(34);
    expected.push_back(35);
    // The segments near the start come first, then the two far majors. Majors 0 to 20 lie in the
    // window and in the whole box and still stand in the table once.
    EXPECT_EQ(loaded, expected);
}

TEST(RouteLoading, MoreSegmentsThanTheTableHoldsStopTheCommand) {
    RoutingMachine machine;
    std::vector<StreetBytes> streets;
    // All ten are majors, which are wanted from the whole box, so a smaller window for the local
    // streets cannot make them fit.
    for (int i = 0; i < 10; ++i) streets.push_back({6000 + i * 50, 6000, 6050 + i * 50, 6000, 0, 1});
    machine.open_set(AreaNumber::A, "many", streets);
    RouteSearch search;
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    std::vector<std::string> notices;
    search.dialogue.notice = [&](std::string_view text) { notices.emplace_back(text); };
    // A table of 10 takes 9 nodes, as its last slot stays free; the tenth segment makes the
    // loading fail.
    route_node_capacity = 10;
    ASSERT_TRUE(allocate_route_nodes());
    EXPECT_EQ(load_route_streets(search, {5900, 5900, 6600, 6600}, {6000, 6000}, {6500, 6000}), 0);
    EXPECT_EQ(search.abort, RouteAbort::failed);
    EXPECT_EQ(notices, std::vector<std::string>{std::string(TOO_MANY_STREETS_NOTICE)});
    // The nodes loaded before the failure stay in the table, so the failure shows in the returned
    // 0 and in abort, not in this count.
    EXPECT_EQ(route_nodes.count, 9);
}

TEST(RouteLoading, EscWhileCountingStopsWithoutANotice) {
    RoutingMachine machine;
    std::vector<StreetBytes> streets;
    // 600 segments take the count past 500, where the count is first shown and Esc first asked
    // for.
    for (int i = 0; i < 600; ++i) streets.push_back({6000 + i, 6000, 6001 + i, 6000, 0, 3});
    machine.open_set(AreaNumber::A, "long", streets);
    RouteSearch search;
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    int asked = 0;
    std::vector<std::string> counts;
    // Esc is reported for the first question only, so that one answer must be enough to end the
    // loading.
    search.dialogue.escape_pressed = [&] { return ++asked == 1; };
    search.dialogue.show_count = [&](std::string_view text, int column) {
        counts.push_back(std::string(text) + "@" + std::to_string(column));
    };
    ASSERT_TRUE(allocate_route_nodes());
    EXPECT_EQ(load_route_streets(search, WHOLE_BOX, {6000, 6000}, {6600, 6000}), 0);
    EXPECT_EQ(search.abort, RouteAbort::stopped);
    // One text and no second: the number is padded to six places and shown at column 50. The abort
    // is `stopped`, which keeps the user's Esc apart from the `failed` of a full table.
    EXPECT_EQ(counts, std::vector<std::string>{"streets:[   500]@50"});
}

TEST(RouteNodeMemory, AShortMemoryLowersTheCapacityForTheRestOfTheRun) {
    RoutingMachine machine;
    // Only a lambda without captures turns into a plain function pointer, so the limit it reads
    // has to be static.
    static int largest_available;
    // Stands in for the allocation: a request above the limit gets a null pointer, as when memory
    // is short.
    const KeptValue<std::unique_ptr<RouteNode[]> (*)(int)> memory(route_node_memory, [](int capacity) {
        return capacity <= largest_available ? std::make_unique<RouteNode[]>(static_cast<std::size_t>(capacity))
                                             : std::unique_ptr<RouteNode[]>();
    });
    struct Case {
        int available, capacity_after;
        bool allocated;
    };
    // Room for 3000 nodes brings the capacity down to 2680, and room for 2000 brings it to 670.
    // With 600 even that does not fit: the allocation fails and the capacity is left at 670.
    const Case cases[] = {{4000, 4000, true}, {3000, 2680, true}, {2000, 670, true}, {600, 670, false}};
    for (const Case& c : cases) {
        // A lowered capacity outlasts the call, so each case has to put the starting value back.
        route_node_capacity = ROUTE_NODE_CAPACITY_AT_START;
        largest_available = c.available;
        EXPECT_EQ(allocate_route_nodes(), c.allocated) << c.available;
        EXPECT_EQ(route_node_capacity, c.capacity_after) << c.available;
    }
    // The capacity is not put back here: it is still 670 from the last case. That now fits, and
    // the room for 1000 does not raise it again.
    largest_available = 1000;
    EXPECT_TRUE(allocate_route_nodes());  // 670 stays
    EXPECT_EQ(route_nodes.capacity, 670);
}

}  // namespace
