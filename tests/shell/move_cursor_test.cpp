// Move Cursor and the Cursor Position box as a person uses them from the command loop, on a set tied to the
// earth by the real city's header: typed map coordinates, decimal degrees, degrees, minutes and seconds, and
// the refusals. Where the points fall was worked out with PROJ (see the projection's own tests).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/display/map_transform.h"
#include "shell/kartova_fixture.h"
#include "view/view_window.h"

using ::testing::HasSubstr;

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// The point lies 0.0051 degrees south of the origin latitude given in start(), about 0.35 mile. At
// mile scale 2 a mile is 500 units, which makes 175 units, and y grows southward, from 16000 to
// 16175.
constexpr Point MARKET_AND_VAN_NESS = {16290, 16175};  // 37.7749 N, 122.4194 W

class MoveCursor : public ::testing::Test {
protected:
    // Each test calls this itself, since the header decides whether latitude and longitude exist:
    // with false it keeps its default values and the program offers map coordinates alone.
    void start(bool tied_to_the_earth = true) {
        StreetHeaderBytes header;
        if (tied_to_the_earth) {
            header.mile_scale = 2.0;
            header.parallel_1 = 37.68, header.parallel_2 = 37.88;
            header.origin_latitude = 37.78, header.origin_longitude = -122.43;
        }
        kartova.write_set("city", {{15200, 15200, 15800, 15800, 0}, {15200, 15800, 15800, 15200, 0}}, header);
        kartova.start({"city.kv1"});
    }
    std::string message_line() const { return kartova.row(24); }

    Kartova kartova;
};

TEST_F(MoveCursor, TypedCoordinatesMoveTheCursorAndBringTheViewThere) {
    start();
    kartova.machine.press(key('m'));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Move Cursor ---"));
    kartova.machine.press(key('x'));
    EXPECT_THAT(message_line(), HasSubstr("Enter the X,Y Coordinates :"));
    kartova.machine.enter("16290,16175");
    EXPECT_EQ(map_cursor, MARKET_AND_VAN_NESS);
    // The point lies beyond the streets, which end at 15800 both ways, so the view has to follow
    // the cursor.
    EXPECT_TRUE(point_in_view(map_cursor));
    EXPECT_THAT(message_line(), HasSubstr("Street  Place  Identify"));
}

TEST_F(MoveCursor, CoordinatesOffTheMapAreRefused) {
    start();
    const Point before = map_cursor;
    // Zero is off the map, one number is not a pair, 32000.5 is over the limit by a fraction and
    // must not be cut to 32000 first, 1e999 is too large for a double, and abc holds no number.
    for (const char* entry : {"0,100", "100", "32000.5 5", "1e999 5", "abc"}) {
        kartova.machine.press(key('m')).press(key('x')).enter(entry);
        EXPECT_THAT(message_line(), HasSubstr("The numbers are out of range.")) << entry;
        kartova.machine.press(key(' '));
        EXPECT_EQ(map_cursor, before) << entry;
    }
    // 32000 itself is still accepted, and a space separates the numbers as well as a comma does.
    kartova.machine.press(key('m')).press(key('x')).enter("32000 32000");
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(map_cursor, (Point{32000, 32000}));
}

TEST_F(MoveCursor, DecimalDegreesOfferTheCursorsPositionAndLandWherePROJSays) {
    start();
    kartova.machine.press(key('m')).press(key('l'));
    EXPECT_THAT(message_line(), HasSubstr("Enter Lat/Long:  1.decimal  2.deg:min:sec  ESC"));
    kartova.machine.press(key('1'));
    EXPECT_THAT(message_line(), HasSubstr("Old Value: "));
    EXPECT_THAT(message_line(), HasSubstr(", Enter the Latitude: (ESC to exit):"));
    kartova.machine.enter("37.7749").enter("-122.4194");
    EXPECT_EQ(map_cursor, MARKET_AND_VAN_NESS);
}

TEST_F(MoveCursor, DegreesMinutesAndSecondsLandOnTheSamePoint) {
    start();
    // 37.7749 = 37:46:29.64 and -122.4194 = -122:25:9.84
    kartova.machine.press(key('m')).press(key('l')).press(key('2'));
    EXPECT_THAT(message_line(), HasSubstr("Enter Latitude (deg:min:sec):"));
    kartova.machine.enter("37:46:29.64");
    EXPECT_THAT(message_line(), HasSubstr("Enter Longitude (deg:min:sec):"));
    // A space and a comma stand in for the colons. The minus covers the whole value: -(122 + 25/60
    // + 9.84/3600) = -122.4194, whereas adding the minutes and seconds to -122 would give
    // -121.5806.
    kartova.machine.enter("-122 25,9.84");
    EXPECT_EQ(map_cursor, MARKET_AND_VAN_NESS);
}

TEST_F(MoveCursor, APositionOffTheMapIsOutOfRangeAndTheMenuComesBack) {
    start();
    const Point before = map_cursor;
    // 80 is a proper latitude, but more than 42 degrees from the origin and so far beyond 32000
    // units. The refusal comes after both prompts are answered.
    kartova.machine.press(key('m')).press(key('l')).press(key('1')).enter("80").enter("-122.4");
    EXPECT_THAT(message_line(), HasSubstr("Coordinates are out of range."));
    kartova.machine.press(key(' '));
    EXPECT_THAT(kartova.machine.screen(), HasSubstr("--- Move Cursor ---"));
    kartova.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(map_cursor, before);
}

TEST_F(MoveCursor, WithoutAProjectionOnlyMapCoordinatesAreOffered) {
    start(false);
    kartova.machine.press(key('m')).press(key('l'));
    EXPECT_THAT(message_line(), HasSubstr("Latitude, Longitude information is not available."));
    kartova.machine.press(key(' ')).press(BIOS_KEY_ESC);

    kartova.machine.press(key('+'));
    const std::string box = kartova.machine.screen();
    EXPECT_THAT(box, HasSubstr("--- Cursor Position ---"));
    EXPECT_THAT(box, HasSubstr("X,Y Coords ="));
    EXPECT_THAT(box, ::testing::Not(HasSubstr("Lat,Long")));
}

TEST_F(MoveCursor, ThePositionBoxReadsTheCursorBackInDegrees) {
    start();
    kartova.machine.press(key('m')).press(key('x')).enter("16290,16175");
    kartova.machine.press(key('+'));
    const std::string box = kartova.machine.screen();
    EXPECT_THAT(box, HasSubstr("Lat,Long (decimal) ="));
    EXPECT_THAT(box, HasSubstr("37.7749"));
    EXPECT_THAT(box, HasSubstr("-122.419"));
    // Seconds are cut, not rounded: 29.64 shows as 29. The cursor sits on whole units of 1/500
    // mile, about 0.1 second of arc, so the last digits can differ from the exact position; the
    // checks on the longitude stop before them.
    EXPECT_THAT(box, HasSubstr("37:46:29    -122:25:"));
    EXPECT_THAT(box, HasSubstr("16290, 16175"));
    kartova.machine.press(BIOS_KEY_ENTER);
    EXPECT_THAT(kartova.machine.screen(), ::testing::Not(HasSubstr("Cursor Position")));
}

}  // namespace
