// The route menu as the user goes through it: its items with the number of the next stop, the start point and
// the stops from a place, an address or a point, the 50-stop limit, Calculate with and without a stop, the
// travel report dialogue with its copy in the send area, and the map printed with the route, thick.
#include "routing/route_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "mapdata/place_table.h"
#include "printing/printed_page.h"
#include "routing_fixture.h"
#include "search/search_sets.h"
#include "support/printed_page_reader.h"
#include "view/map_rendering.h"

using ::testing::HasSubstr;

namespace {

constexpr BiosKeyWord F1 = bios_key_word(SCAN_F1, 0);

AddressBytes sides(std::int32_t left_a, std::int32_t left_b, std::int32_t right_a, std::int32_t right_b) {
    AddressBytes address;
    address.left_a = left_a, address.left_b = left_b, address.right_a = right_a, address.right_b = right_b;
    return address;
}

// MAIN ST east from 7000,6000 to 7800,6000 in two segments with house numbers, OAK AVE south from its end; the
// place INN at 6500,7500. The route starts at the cursor, 7000,6000.
class RouteMenu : public ::testing::Test {
protected:
    void SetUp() override {
        open_search_set(machine_.view, AreaNumber::A, "city",
                        {.streets = {{7000, 6000, 7400, 6000, 0}, {7400, 6000, 7800, 6000, 0},
                                     {7800, 6000, 7800, 6080, 1}},
                         .addresses = {sides(100, 200, 101, 201), sides(202, 300, 203, 301), sides(0, 0, 0, 0)},
                         .names = {"MAIN ST", "OAK AVE"}});
        ViewMachine::add_places({{6500, 7500}});
        compute_view();
        redraw_map();
        map_cursor = {7000, 6000};
        prepare_route();
    }
    ScriptedMachine& machine() { return machine_.machine(); }
    std::string message_line() const { return machine_.view.console.trimmed_row(24); }
    std::string screen() const { return machine_.view.console.machine.screen(); }
    // The menu on a thread of its own, waiting for the test's keys.
    void open_menu() { machine().run_program([] { route_menu(); }); }
    void leave_menu() {
        machine().press(BIOS_KEY_ESC);
        ASSERT_TRUE(machine().program_ended());
    }
    // A stop at the cursor moved by the arrow, pointed at in the location menu.
    void point_at_stop(BiosKeyWord arrow, int steps) {
        machine().type("s").type("m");
        for (int i = 0; i < steps; ++i) machine().press(arrow);
        machine().press(F1);
    }
    RoutingMachine machine_;
};

TEST_F(RouteMenu, ItsItemsNameTheNumberOfTheNextStop) {
    open_menu();
    const std::string shown = screen();
    for (const std::string& item : route_menu_items()) EXPECT_THAT(shown, HasSubstr(item));
    EXPECT_THAT(shown, HasSubstr("--- Route ---"));
    EXPECT_THAT(shown, HasSubstr("Select stop point (1)"));
    point_at_stop(BIOS_KEY_RIGHT, 2);
    point_at_stop(BIOS_KEY_DOWN, 2);
    EXPECT_THAT(screen(), HasSubstr("Select stop point (3)"));
    leave_menu();
    ASSERT_EQ(travel_stops.last_index, 1);
    EXPECT_EQ(travel_stops.at(0), (Point{7200, 6000}));
    EXPECT_EQ(travel_stops.at(1), (Point{7200, 7002}));  // F1 made the step a tenth of the view and 1
    EXPECT_EQ(route.count, 1);
    EXPECT_EQ(route.at(0).point, (Point{7000, 6000}));
}

TEST_F(RouteMenu, AStopComesFromAPlaceAnAddressOrAPointAndEscapeOrNothingFoundAddsNone) {
    open_menu();
    machine().type("s").type("n").enter("INN");  // the only match is chosen
    EXPECT_EQ(travel_stops.last_index, 0);
    EXPECT_EQ(travel_stops.at(0), (Point{6500, 7500}));
    EXPECT_EQ(map_cursor, (Point{6500, 7500}));

    machine().type("s").type("a").enter("250").enter("").enter("main").enter("");
    EXPECT_THAT(message_line(), HasSubstr("250  MAIN ST"));
    machine().type("s");
    ASSERT_EQ(travel_stops.last_index, 1);
    EXPECT_EQ(travel_stops.at(1), map_cursor);
    EXPECT_EQ(map_cursor.x, 7595);  // 48 / 98 of the way from 7400 to 7800
    EXPECT_LE(std::abs(map_cursor.y - 6000), 2);

    machine().type("s").type("n").enter("HOTEL PARIS");
    EXPECT_THAT(message_line(), HasSubstr("Place [HOTEL PARIS] not found."));
    machine().type("x");
    machine().type("s").type("a").enter("999").enter("").enter("main").enter("");
    EXPECT_THAT(message_line(), HasSubstr("Match not found."));
    machine().type("x");
    machine().type("s").type("m").press(BIOS_KEY_ESC);
    machine().type("s").press(BIOS_KEY_ESC);
    EXPECT_EQ(travel_stops.last_index, 1);
    leave_menu();
    EXPECT_EQ(route.count, 1);
}

TEST_F(RouteMenu, FiftyStopsAreTheLimitAndEnterStartPointClearsThemFirst) {
    travel_stops.last_index = 48;
    open_menu();
    EXPECT_THAT(screen(), HasSubstr("Select stop point (50)"));
    point_at_stop(BIOS_KEY_RIGHT, 1);
    EXPECT_EQ(travel_stops.last_index, 49);
    EXPECT_THAT(screen(), HasSubstr("Select stop point (51)"));
    machine().type("s");
    EXPECT_THAT(message_line(), HasSubstr(STOP_MEMORY_FULL_NOTICE));
    machine().type("x");
    EXPECT_EQ(travel_stops.last_index, 49);

    route.at(route.count++) = {{7400, 6000}, StreetNumber{0}, false};
    machine().type("e").type("m");
    machine().press(BIOS_KEY_DOWN);
    machine().press(F1);
    EXPECT_EQ(travel_stops.last_index, -1);
    EXPECT_EQ(route.count, 1);
    EXPECT_EQ(route.at(0).point, (Point{7100, 6501}));

    machine().type("e").press(BIOS_KEY_ESC);  // the start at the cursor, where the last one left it
    EXPECT_EQ(route.count, 1);
    EXPECT_EQ(route.at(0).point, (Point{7100, 6501}));
    EXPECT_THAT(screen(), HasSubstr("Select stop point (1)"));
    leave_menu();
}

TEST_F(RouteMenu, CalculateWantsAStopAndThenRoutesToIt) {
    open_menu();
    machine().type("c");
    EXPECT_THAT(message_line(), HasSubstr(NO_STOP_NOTICE));
    machine().type("x");
    EXPECT_EQ(route.count, 1);
    point_at_stop(BIOS_KEY_RIGHT, 7);
    machine().type("c").type("c");  // Calculate, then Continue at the box of the single stop
    EXPECT_EQ(route.last().point, (Point{7700, 6000}));
    EXPECT_EQ(route.last().street, StreetNumber{1});
    leave_menu();
}

TEST_F(RouteMenu, TheReportIsDetailedOnlyForDAndItsCopyGoesToThePrinterOrTheSendArea) {
    route.at(route.count++) = {{7400, 6000}, StreetNumber{0}, false};
    route.at(route.count++) = {{7400, 6000}, StreetNumber{0}, false};  // repeated: it goes first
    route.at(route.count++) = {{7800, 6000}, StreetNumber{1}, false};
    const auto leg_lines_in = [](const std::string& text) {
        std::istringstream lines(text);
        int legs = 0;
        for (std::string line; std::getline(lines, line);) legs += line.find(" mile(s). (") != std::string::npos;
        return legs;
    };
    open_menu();
    machine().type("t").press(BIOS_KEY_ESC);
    machine().type("t").type("x").press(BIOS_KEY_ESC);
    EXPECT_EQ(route.count, 4);
    EXPECT_FALSE(std::filesystem::exists("kartova.txt"));

    machine().type("t").press(BIOS_KEY_ENTER).type("n");
    EXPECT_THAT(screen(), HasSubstr("----------- Travel Report -----------"));
    EXPECT_EQ(leg_lines_in(screen()), 1);
    EXPECT_EQ(message_line(), "Send a copy to:  printer  file  ESC");
    machine().type("f");
    EXPECT_EQ(route.count, 3);
    const std::string normal = machine_.view.console.folder.read_text("kartova.txt");
    EXPECT_EQ(leg_lines_in(normal), 1);
    EXPECT_THAT(normal, HasSubstr("Travel Distance: 4.000  mile(s)."));

    machine().type("t").type("d").type("y");
    EXPECT_EQ(leg_lines_in(screen()), 2);
    machine().type("p");
    EXPECT_EQ(leg_lines_in(machine_.view.console.folder.read_text("lpt1.prn")), 2);
    EXPECT_EQ(machine_.view.console.folder.read_text("kartova.txt"), normal);
    leave_menu();
}

// The route lies off-road along y 7000, where the map is empty; the page is read back from the printer's
// bytes. On a laser page at 75 dots per inch a screen pixel is 1.17 dots across the paper's rows and
// 504 / 349 dots along them; the screen's rows run across the paper, left to right.
TEST_F(RouteMenu, PrintPutsTheRouteOnThePageFourStrokesWideWithThickPoints) {
    settings.compass_on = 0;
    settings.scale_bar_on = 0;
    settings.print_width_adjust = 1.0;
    settings.print_height_adjust = 1.0;
    redraw_map();
    route.at(0).point = {6000, 7000};
    route.at(route.count++) = {{9000, 7000}, OFF_ROAD, false};
    open_menu();
    machine().type("*").type("3").type("C").type("Y");
    leave_menu();
    EXPECT_FALSE(print_band_mode);
    EXPECT_FALSE(thick_points);
    const std::optional<PrintedPage> page = read_laser_page(machine_.view.console.folder.read("lpt1.prn"));
    ASSERT_TRUE(page.has_value());

    // Four screen rows r - 2 .. r + 1, each drawn as blocks trunc(1 + scale) = 2 dots wide from its dot.
    const double scale = 504.0 / 349.0;
    const int row = static_cast<int>(map_to_screen({7500, 7000}).y);
    const int first_dot = static_cast<int>((row - 2) * scale);
    const int last_dot = static_cast<int>((row + 1) * scale) + 1;
    const int middle = static_cast<int>(page->rows.size()) / 2;  // the route's middle, mid-page
    for (int x = first_dot - 3; x <= last_dot + 3; ++x)
        EXPECT_EQ(page->dot(x, middle), x >= first_dot && x <= last_dot) << x;
}

}  // namespace
