// Jump a given distance: the points reached along a street from the foot point in both directions, in the
// user's units, through forks and along a long street, and the ways the command ends without a point. The
// map scale is 5 miles per 1000 units, so 100 units are half a mile; the points are worked out by hand, with
// each coordinate truncated.
#include "search/jump_distance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "search/search_sets.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

using ::testing::HasSubstr;

namespace {

constexpr BiosKeyWord F1 = bios_key_word(SCAN_F1, 0);

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// A straight street of name 0 along y 6000, in segments of 100 units from 6900 to 7300.
const std::vector<StreetBytes> STRAIGHT_STREET = {
    {6900, 6000, 7000, 6000, 0}, {7000, 6000, 7100, 6000, 0}, {7100, 6000, 7200, 6000, 0}, {7200, 6000, 7300, 6000, 0}};

class JumpDistance : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
    }
    void open(const std::vector<StreetBytes>& streets) {
        open_search_set(view_, AreaNumber::A, "town", {.streets = streets});
        compute_view();
        redraw_map();
    }
    // The program runs the command once with the cursor at each point in turn, waiting for the keys.
    void run_with_cursor_at(std::vector<Point> cursors) {
        machine().run_program([cursors = std::move(cursors)] {
            for (const Point cursor : cursors) {
                map_cursor = cursor;
                jump_distance();
            }
        });
    }
    // The cursor selected with F1, the distance typed and the unit chosen.
    void choose(std::string_view distance, char unit) { machine().press(F1).enter(distance).press(key(unit)); }
    ScriptedMachine& machine() { return view_.console.machine; }
    std::string message_line() const { return view_.console.trimmed_row(24); }

    ViewMachine view_;
};

TEST_F(JumpDistance, WalksTowardsEndAThenEndBInTheUnitsChosen) {
    struct Case {
        const char* distance;
        char unit;
        bool metric;
        Point towards_a, towards_b;
    };
    const Case cases[] = {
        {"0.25", 'm', false, {7050, 6000}, {7150, 6000}},
        {"0.25", 'x', true, {7050, 6000}, {7150, 6000}},  // any other key is miles, and the walk measures in miles
        {"3000", 'f', false, {6986, 6000}, {7213, 6000}},  // 0.568 miles
        {"1", 'k', false, {6975, 6000}, {7224, 6000}},     // 0.6214 miles
        {"0", 'm', false, {7100, 6000}, {7100, 6000}},
    };
    open(STRAIGHT_STREET);
    // At the joint the first of the two segments is the one under the cursor: its end A is at 7000.
    run_with_cursor_at(std::vector<Point>(std::size(cases), Point{7100, 6003}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.distance) + c.unit);
        settings.metric_units = c.metric ? 1 : 0;
        choose(c.distance, c.unit);
        EXPECT_THAT(message_line(), HasSubstr("Distance found.   Continue  ESC"));
        EXPECT_EQ(map_cursor, c.towards_a);
        machine().press(key('c'));
        EXPECT_THAT(message_line(), HasSubstr("Distance found.   strike any key"));
        EXPECT_EQ(map_cursor, c.towards_b);
        machine().press(key(' '));
    }
    EXPECT_TRUE(machine().program_ended());
}

// The command goes on from the cursor after ESC at the point prompt; ESC at the found bar ends with the
// cursor at the point found; Continue and no point towards end B leave it at the foot point.
TEST_F(JumpDistance, EachWayOutLeavesTheCursorWhereTheWalkSays) {
    open(STRAIGHT_STREET);
    run_with_cursor_at({{7150, 5998}, {7150, 6000}});
    machine().press(BIOS_KEY_ESC).enter("0.1").press(key('m'));
    EXPECT_EQ(map_cursor, (Point{7130, 6000}));
    machine().press(BIOS_KEY_ESC);
    EXPECT_EQ(map_cursor, (Point{7150, 6000}));  // the next run has begun

    // 0.9 miles reach 6970 towards end A; towards end B the street ends at 7300.
    choose("0.9", 'm');
    EXPECT_EQ(map_cursor, (Point{6970, 6000}));
    machine().press(key('c'));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(map_cursor, (Point{7150, 6000}));
}

TEST_F(JumpDistance, APointOutsideTheViewIsNotFound) {
    // The view begins at x 5000: towards end A the point would lie at 4950.
    open({{4800, 6000, 5100, 6000, 0}, {5100, 6000, 5200, 6000, 0}, {5200, 6000, 5300, 6000, 0},
          {5300, 6000, 5500, 6000, 0}});
    run_with_cursor_at({{5150, 6000}});
    choose("1", 'm');
    EXPECT_THAT(message_line(), HasSubstr("Distance found.   strike any key"));
    EXPECT_EQ(map_cursor, (Point{5350, 6000}));
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
}

TEST_F(JumpDistance, AtAForkTheWalkTakesTheFirstSegmentCollected) {
    // In the order of their smaller y: the branch to the north-east comes first.
    open({{7100, 6000, 7200, 5900, 0}, {7000, 6000, 7100, 6000, 0}, {7100, 6000, 7200, 6100, 0}});
    run_with_cursor_at({{7050, 6000}});
    choose("0.5", 'm');
    EXPECT_THAT(message_line(), HasSubstr("Distance found.   strike any key"));
    // 0.25 miles on along the branch of 0.7071 miles: 35.36 units in x and y.
    EXPECT_EQ(map_cursor, (Point{7135, 5964}));
}

// The segments joined to the street but of another name, of another type or deleted are no part of it: the
// walk ends at the street's ends, and the whole street is shown.
TEST_F(JumpDistance, ADistanceLongerThanTheStreetShowsTheStreet) {
    StreetBytes deleted{7200, 6000, 7200, 6100, 0};
    deleted.deleted = true;
    StreetBytes other_type{6900, 6000, 7000, 6000, 0};
    other_type.type = 5;
    open({{7000, 6000, 7100, 6000, 0}, {7100, 6000, 7200, 6000, 0}, {7200, 6000, 7300, 6000, 1}, other_type, deleted});
    run_with_cursor_at({{7150, 6000}});
    choose("0.8", 'm');
    EXPECT_THAT(message_line(), HasSubstr("Distance longer than matching street."));
    EXPECT_EQ(map_cursor, (Point{7150, 6000}));
    for (const Point drawn : {Point{7050, 6000}, Point{7150, 6000}}) {
        const ScreenPoint at = map_to_screen(drawn);
        EXPECT_EQ(machine().pixel(static_cast<int>(at.x), static_cast<int>(at.y)), color_pink);
    }
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
}

// A street of 1200 segments of 4 units from x 5100 to 9900: the walk goes along all of it, and starts from
// any of its segments.
TEST_F(JumpDistance, ALongStreetIsWalkedWhole) {
    std::vector<StreetBytes> long_street;
    for (int x = 5100; x < 9900; x += 4) long_street.push_back({x, 6000, x + 4, 6000, 0});
    open(long_street);
    // 21.9975 miles are 4399.5 units.
    run_with_cursor_at({{5102, 6000}, {9502, 6000}});
    choose("21.9975", 'm');
    EXPECT_THAT(message_line(), HasSubstr("Distance found.   strike any key"));
    EXPECT_EQ(map_cursor, (Point{9501, 6000}));
    machine().press(key(' '));

    choose("21.9975", 'm');
    EXPECT_THAT(message_line(), HasSubstr("Distance found.   Continue  ESC"));
    EXPECT_EQ(map_cursor, (Point{5102, 6000}));
    machine().press(BIOS_KEY_ESC);
    ASSERT_TRUE(machine().program_ended());
}

TEST_F(JumpDistance, WithoutADistanceOrAStreetNothingMoves) {
    struct Case {
        const char* name;
        std::vector<BiosKeyWord> keys;
        const char* notice;  // or nothing: the command has ended
    };
    const Case cases[] = {
        {"ESC at the distance", {F1, BIOS_KEY_ESC}, nullptr},
        {"a negative distance", {F1, key('-'), key('1'), BIOS_KEY_ENTER}, "The number is out of range."},
        {"no number", {F1, key('x'), BIOS_KEY_ENTER}, "Not a valid number."},
        {"ESC at the units", {F1, key('1'), BIOS_KEY_ENTER, BIOS_KEY_ESC}, nullptr},
    };
    open(STRAIGHT_STREET);
    std::vector<Point> cursors(std::size(cases), Point{7150, 6000});
    cursors.push_back({7150, 6500});
    run_with_cursor_at(cursors);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const BiosKeyWord typed : c.keys) {
            EXPECT_EQ(map_cursor, (Point{7150, 6000}));
            machine().press(typed);
        }
        if (c.notice) {
            EXPECT_THAT(message_line(), HasSubstr(c.notice));
            EXPECT_EQ(map_cursor, (Point{7150, 6000}));
            machine().press(key(' '));
        }
    }
    choose("1", 'm');
    EXPECT_THAT(message_line(), HasSubstr("The cursor must be on a street before starting"));
    machine().press(key(' '));
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(map_cursor, (Point{7150, 6500}));
}

}  // namespace
