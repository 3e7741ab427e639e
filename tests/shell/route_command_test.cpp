// R in the command loop: a whole route planned through the route menu, its start and stops pointed at with
// Move Cursor, calculated, reported and copied to the send area; then the bar comes back with Route
// highlighted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/console/command_bar.h"
#include "routing/route_points.h"
#include "view/view_window.h"
#include "shell/kartova_fixture.h"

using ::testing::HasSubstr;

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }
constexpr BiosKeyWord F1 = bios_key_word(SCAN_F1, 0);

// A street east along 15000 in two segments, then south along 16000 in two; 5 miles per 1000 units.
TEST(RouteCommand, ARouteIsPlannedThroughTheMenuFromItsStartThroughTwoStops) {
    Kartova kartova;
    kartova.write_set("town", {{15000, 15000, 15500, 15000, 0},
                               {15500, 15000, 16000, 15000, 0},
                               {16000, 15000, 16000, 15250, 0},
                               {16000, 15250, 16000, 15500, 0}});
    kartova.start({"town.kv1"});
    const auto point_at = [&](char item, const char* coordinates) {
        kartova.machine.press(key(item)).press(key('m')).press(key('m')).press(key('x')).enter(coordinates);
        kartova.machine.press(F1);
    };
    kartova.machine.press(key('r'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Route ---"));
    point_at('e', "15000,15000");
    point_at('s', "16000,15000");
    point_at('s', "16000,15500");
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("Select stop point (3)"));
    kartova.machine.press(key('c'));
    EXPECT_EQ(route.last().point, (Point{16000, 15500}));
    EXPECT_EQ(map_cursor, (Point{16000, 15500}));

    // The report goes over the route without its repeated points: each leg of the second starts where the
    // first ended.
    kartova.machine.press(key('t')).press(key('n')).press(key('n'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("Travel Distance: 7.500  mile(s)."));
    ASSERT_EQ(route.count, 5);
    const Point expected[] = {{15000, 15000}, {15500, 15000}, {16000, 15000}, {16000, 15250}, {16000, 15500}};
    for (int index = 0; index < route.count; ++index) EXPECT_EQ(route.at(index).point, expected[index]) << index;
    EXPECT_TRUE(route.at(2).stop);
    EXPECT_TRUE(route.at(4).stop);
    kartova.machine.press(key('f'));
    EXPECT_THAT(kartova.folder.read_text("kartova.txt"), HasSubstr("Travel Distance: 7.500  mile(s)."));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_THAT(kartova.row(24), HasSubstr("Route  Editor"));
    EXPECT_EQ(command_bar.item, 6);

    kartova.machine.press(key('r')).press(key('c'));  // every stop reached: nothing more to route
    EXPECT_EQ(route.count, 5);
    kartova.machine.press(BIOS_KEY_ESC).press(key('q')).press(key('y'));
    EXPECT_EQ(kartova.status(), 0);
}

}  // namespace
