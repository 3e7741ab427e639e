// "Calculate Route(s)" on the map: every stop in turn, a single stop with its box, the choice of the streets
// when the detailed sub-file set is loaded (area A's threshold given back on every way out), and the node
// table's memory running short.
#include "routing/calculate_routes.h"

#include <gtest/gtest.h>

#include "common/base/kept_value.h"
#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "routing_fixture.h"

namespace {

// Area A: the ladder of the search tests; the route starts on its top row.
class CalculateRoutes : public ::testing::Test {
protected:
    // Builds a ladder of two rows, at y 6000 and 6500, each made of two streets meeting at x 6500,
    // with rungs at x 6000, 6500 and 7000. The view is computed only once the streets are loaded,
    // and the route then holds just its start on the top row.
    void SetUp() override {
        machine_.open_set(AreaNumber::A, "ladder",
                          {{6000, 6000, 6500, 6000, 0},
                           {6500, 6000, 7000, 6000, 0},
                           {6000, 6500, 6500, 6500, 0},
                           {6500, 6500, 7000, 6500, 0},
                           {6000, 6000, 6000, 6500, 0},
                           {6500, 6000, 6500, 6500, 0},
                           {7000, 6000, 7000, 6500, 0}});
        compute_view();
        RoutingMachine::start_route_at({6100, 6000});
    }
    // Goes through the current view, so the answer holds only for the view in force at the call;
    // the screen position is cut to whole pixels.
    int pixel_at(Point map) {
        const ScreenPoint at = map_to_screen(map);
        return machine_.machine().pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // `last_index` names the last stop in use and is -1 for an empty list, so raising it first
    // puts the first stop at index 0.
    static void add_stop(Point stop) { travel_stops.at(++travel_stops.last_index) = stop; }
    RoutingMachine machine_;
};

TEST_F(CalculateRoutes, EveryStopIsReachedInTurnFlaggedOnTheRouteAndNotRoutedAgain) {
    add_stop({6900, 6000});
    add_stop({6900, 6500});
    add_stop({6000, 6400});
    calculate_routes();
    std::vector<Point> stops_on_route;
    for (int index = 0; index < route.count; ++index)
        if (route.at(index).stop) stops_on_route.push_back(route.at(index).point);
    // The start at 6100,6000 is not among them: only the stops carry the flag, in the order they
    // were added.
    EXPECT_EQ(stops_on_route, (std::vector<Point>{{6900, 6000}, {6900, 6500}, {6000, 6400}}));
    EXPECT_EQ(route.last().point, (Point{6000, 6400}));
    for (int index = 0; index <= travel_stops.last_index; ++index) EXPECT_EQ(travel_stops.at(index), REACHED_STOP);
    EXPECT_EQ(pixel_at({6700, 6000}), color_pink);  // the route is drawn
    EXPECT_EQ(route_nodes.nodes, nullptr);          // the table is freed

    // The list now holds nothing but reached marks, so a second run must add no point.
    const int count = route.count;
    calculate_routes();
    EXPECT_EQ(route.count, count);
}

TEST_F(CalculateRoutes, ASingleStopIsTheDestinationWhereverTheCursorStands) {
    add_stop({6900, 6500});
    // Far off the ladder and away from the stop, so the cursor check below passes only if the
    // command itself moved the cursor.
    map_cursor = {9000, 7000};
    // Keys are queued before the call, because the command reads them while it runs.
    machine_.machine().type("c");
    calculate_routes();
    EXPECT_EQ(route.last().point, (Point{6900, 6500}));
    EXPECT_EQ(map_cursor, (Point{6900, 6500}));
    // Unlike a stop in a longer list, a lone one ends the route unflagged and keeps its
    // coordinates in the list instead of the reached mark.
    EXPECT_FALSE(route.last().stop);
    EXPECT_EQ(travel_stops.at(0), (Point{6900, 6500}));
}

TEST_F(CalculateRoutes, TheBoxOfASingleStopCanBeLeftWithEscape) {
    add_stop({6900, 6500});
    machine_.machine().type(" ").press(BIOS_KEY_ESC);
    calculate_routes();
    EXPECT_EQ(route.count, 1);
}

TEST_F(CalculateRoutes, WithoutMemoryForTheSmallestTableTheCommandSaysSoAndRoutesNothing) {
    // The replacement returns null whatever size is asked for, so no table can be had at all.
    const KeptValue<std::unique_ptr<RouteNode[]> (*)(int)> memory(route_node_memory,
                                                                  [](int) { return std::unique_ptr<RouteNode[]>(); });
    add_stop({6900, 6000});
    add_stop({6900, 6500});
    machine_.machine().type("x");
    calculate_routes();
    EXPECT_EQ(route.count, 1);
    EXPECT_EQ(route_node_capacity, 670);
    EXPECT_EQ(machine_.machine().steps_left(), 0u);  // the notice waited for the key
}

// Area B holds the sub-file set: a street of its own beside area A's, so that the route tells which was used.
class SubFileRoutes : public CalculateRoutes {
protected:
    // The base set-up has to come first, since it opens the area A whose descriptor is marked
    // here. The detail street covers the same line as A's top row and both stops lie on it, so
    // only the street number, not the points, can tell which set was used.
    void SetUp() override {
        CalculateRoutes::SetUp();
        machine_.open_set(AreaNumber::B, "detail", {{6000, 6000, 7000, 6000, 0, 3}});
        area_descriptor(AreaNumber::A).sub_file_loaded = true;
        add_stop({6800, 6000});
        add_stop({6900, 6000});
    }
    static std::int16_t threshold() { return area_descriptor(AreaNumber::A).header.threshold; }
};

TEST_F(SubFileRoutes, NormalRoutesOverTheSubFileSetAndMajorStreetsOverAreaA) {
    const std::int16_t before = threshold();
    machine_.machine().type("n");
    calculate_routes();
    // Area B's first street is numbered from `AREA_STREET_LIMIT`, above area A's numbers.
    EXPECT_EQ(route.last().street, StreetNumber{AREA_STREET_LIMIT});
    EXPECT_EQ(threshold(), before);

    // The first run left a full route and reached stops, so both are reset before the second
    // choice. On area A the last stop, x 6900, lies on the top row's right half, 6500 to 7000,
    // which is street 1.
    RoutingMachine::start_route_at({6100, 6000});
    travel_stops.last_index = -1;
    add_stop({6800, 6000});
    add_stop({6900, 6000});
    machine_.machine().type("m");
    calculate_routes();
    EXPECT_EQ(route.last().street, StreetNumber{1});
    EXPECT_EQ(threshold(), before);
}

TEST_F(SubFileRoutes, TheThresholdIsGivenBackWhenTheSearchIsStoppedOrTheChoiceLeft) {
    const std::int16_t before = threshold();
    // `route_travel_stops` is called directly here, so the test must provide the node table
    // itself.
    ASSERT_TRUE(allocate_route_nodes());
    RouteSearch search;
    search.dialogue = route_search_dialogue_on_screen();
    search.type_cost_factors = type_cost_factors_of(settings.travel_speeds);
    // No real threshold is expected to be -1, so this value would show that the search never
    // polled for Escape.
    std::int16_t during = -1;
    // Reads the threshold from inside the running search, then reports Escape so that the search
    // stops at its first poll.
    search.dialogue.escape_pressed = [&] {
        during = threshold();
        return true;
    };
    machine_.machine().type("n");
    route_travel_stops(search);
    EXPECT_EQ(search.abort, RouteAbort::stopped);
    EXPECT_EQ(during, 32000);
    EXPECT_EQ(threshold(), before);

    // This time Escape answers the choice of streets itself, before any search; the route must
    // still hold only its start.
    machine_.machine().press(BIOS_KEY_ESC);
    RouteSearch left;
    route_travel_stops(left);
    EXPECT_EQ(threshold(), before);
    EXPECT_EQ(route.count, 1);
}

}  // namespace
