// The route table: appending refuses a point already in the leg and the table's last slot, repeated points go
// before a report with their stop flags kept, and the first Route command of a run sets the route up.
#include "routing/route_points.h"

#include <gtest/gtest.h>

#include "routing_fixture.h"

namespace {

// The last argument of add_route_point is the index where the leg starts, and only points from
// there on are compared, by place and street together. The point on street 4 stands at index 1:
// from 1 on it is refused, with street 5 it passes, and from 3 on nothing stands yet, so it passes
// again.
TEST(RoutePoints, AppendingRefusesAPointOfTheLegAndTheTablesLastSlot) {
    RoutingMachine machine;
    RoutingMachine::start_route_at({100, 100});
    EXPECT_EQ(add_route_point(route, {200, 100}, StreetNumber{4}, 0), RoutePointAppend::appended);
    EXPECT_EQ(add_route_point(route, {200, 100}, StreetNumber{4}, 1), RoutePointAppend::already_there);
    EXPECT_EQ(add_route_point(route, {200, 100}, StreetNumber{5}, 1), RoutePointAppend::appended);
    EXPECT_EQ(add_route_point(route, {200, 100}, StreetNumber{4}, 3), RoutePointAppend::appended);  // not compared
    EXPECT_EQ(route.count, 4);
    EXPECT_EQ(route.at(3), (RoutePoint{{200, 100}, StreetNumber{4}, false}));
    while (route.count < ROUTE_TABLE_SIZE - 1)
        ASSERT_EQ(add_route_point(route, {static_cast<std::int16_t>(route.count), 1}, OFF_ROAD, route.count),
                  RoutePointAppend::appended);
    // At 999 points one slot is left and stays empty; the refused append leaves the count as it
    // was.
    EXPECT_EQ(add_route_point(route, {1, 2}, OFF_ROAD, route.count), RoutePointAppend::table_full);
    EXPECT_EQ(route.count, 999);
}

TEST(RoutePoints, RepeatedPointsGoAndTheirStopFlagStaysOnThePointBefore) {
    RoutingMachine machine;
    route = {};
    // Place alone decides what is a repeat. The points at 5,1 on streets 3, 4 and 7 become one
    // that keeps street 3, and the flag of the third reaches it across the second.
    const RoutePoint points[] = {{{1, 1}, OFF_ROAD, false},          {{1, 1}, StreetNumber{3}, true},
                                 {{5, 1}, StreetNumber{3}, false},  {{5, 1}, StreetNumber{4}, false},
                                 {{5, 1}, StreetNumber{7}, true},   {{9, 9}, OFF_ROAD, false}};
    for (const RoutePoint& point : points) route.at(route.count++) = point;
    remove_repeated_points(route);
    ASSERT_EQ(route.count, 3);
    EXPECT_EQ(route.at(0), (RoutePoint{{1, 1}, OFF_ROAD, true}));
    EXPECT_EQ(route.at(1), (RoutePoint{{5, 1}, StreetNumber{3}, true}));
    EXPECT_EQ(route.at(2), (RoutePoint{{9, 9}, OFF_ROAD, false}));
}

// The first call clears the stops, 7 becoming -1, while the later calls leave the 2 alone.
TEST(RoutePoints, TheFirstRouteCommandClearsTheRouteAndLaterOnesMoveALonePointZero) {
    RoutingMachine machine;
    travel_stops.last_index = 7;
    map_cursor = {7000, 6000};
    prepare_route();
    EXPECT_EQ(route.count, 1);
    EXPECT_EQ(route.at(0).point, (Point{7000, 6000}));
    EXPECT_EQ(travel_stops.last_index, -1);
    travel_stops.last_index = 2;
    map_cursor = {7100, 6100};
    prepare_route();
    EXPECT_EQ(route.at(0).point, (Point{7100, 6100}));
    EXPECT_EQ(travel_stops.last_index, 2);
    // With a second point in the table the start is no longer alone, so the cursor stops moving
    // it.
    ASSERT_EQ(add_route_point(route, {7200, 6100}, OFF_ROAD, 0), RoutePointAppend::appended);
    map_cursor = {7300, 6300};
    prepare_route();
    EXPECT_EQ(route.at(0).point, (Point{7100, 6100}));
}

}  // namespace
