// The view commands as the user drives them: cursor steps with and without auto-scroll, at the map's edge,
// half-screen scrolls, the Zoom command's box and its three ways of changing the view, and Center at Cursor
// from the View menu. Views on EGA: height = trunc(width / 1.5478125).
#include "view/view_control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "view/map_rendering.h"
#include "view_fixture.h"

namespace {

class ViewControl : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        map_view.window = {5000, 5000, 10000, 10000};
        compute_view();  // 5000..10000 x 5000..8230
    }
    // Runs the command on the machine's keys; true when it ended with the keys given.
    bool run(void (*command)(), const std::string& keys) {
        // The keys are queued before the command starts, because it runs on the test's own thread.
        // Keys left over afterwards mean that it ended before taking them all.
        view_.console.machine.type(keys);
        command();
        return view_.console.machine.steps_left() == 0;
    }
    ViewMachine view_;
};

TEST_F(ViewControl, WithoutAutoScrollAStepOntoOrBeyondTheEdgeIsRefused) {
    struct Case {
        Point from;
        KeyCode key;
        Point to;
    };
    // No function key is chosen, so the step is 5000 x 0.02 = 100. The target must lie strictly
    // inside the view: 9899 + 100 = 9999 is taken, while 5100 - 100 = 5000 is x1 itself and 8130 +
    // 100 = 8230 is y2, and both are refused. Digits work like the cursor keys; 9 and End move
    // along both axes at once.
    const Case cases[] = {
        {{9899, 6000}, KEY_RIGHT, {9999, 6000}},  // the step of 100 ends just inside
        {{9999, 6000}, KEY_RIGHT, {9999, 6000}},
        {{5100, 6000}, '4', {5100, 6000}},      // onto x1
        {{7000, 6000}, '9', {7100, 5900}},
        {{7000, 6000}, KEY_END, {6900, 6100}},
        {{7000, 8130}, '2', {7000, 8130}},     // onto y2
        {{7000, 6000}, 'x', {7000, 6000}},
    };
    for (const Case& c : cases) {
        map_cursor = c.from;
        move_cursor_by_key(c.key);
        EXPECT_EQ(map_cursor, c.to) << c.from.x << ", " << c.from.y << " key " << c.key;
        EXPECT_FALSE(map_redrawn_by_scroll);
    }
}

TEST_F(ViewControl, TheFunctionKeysChooseTheStep) {
    map_cursor = {7000, 6000};
    // F10 only chooses the step and moves nothing; the choice holds until another function key is
    // pressed. The step of 8.5 is cut to 8.
    move_cursor_by_key(function_key(10));
    EXPECT_EQ(map_cursor, (Point{7000, 6000}));
    move_cursor_by_key(KEY_RIGHT);
    EXPECT_EQ(map_cursor, (Point{7008, 6000}));  // 5000 x 0.0015 + 1
    move_cursor_by_key(function_key(1));
    move_cursor_by_key(KEY_UP);
    EXPECT_EQ(map_cursor, (Point{7008, 5499}));  // 5000 x 0.1 + 1
}

TEST_F(ViewControl, WithAutoScrollTheViewCentresOnTheCursorAndTheStepIsTaken) {
    settings.auto_scroll = 1;
    map_cursor = {9950, 6000};
    // 9950 + 100 would pass x2. The view is centred on the cursor where it stands, 9950 - 2500 =
    // 7450 and 6000 - 1615 = 4385, and the step from there then leads to 10050.
    move_cursor_by_key(KEY_RIGHT);
    EXPECT_TRUE(map_redrawn_by_scroll);
    EXPECT_EQ(map_view.window, (Box{7450, 4385, 12450, 7615}));
    EXPECT_EQ(map_cursor, (Point{10050, 6000}));
    move_cursor_by_key(KEY_LEFT);
    EXPECT_FALSE(map_redrawn_by_scroll);
}

TEST_F(ViewControl, AtTheMapsEdgeTheScrolledCursorStaysOnTheMap) {
    settings.auto_scroll = 1;
    map_view.window = {27000, 5000, 32000, 8230};
    map_cursor = {31990, 6000};
    move_cursor_by_key(KEY_RIGHT);
    // Centred at 31990: 29490..34490 limited to 32000, 2510 wide, 1621 high.
    EXPECT_EQ(map_view.window, (Box{29490, 4385, 32000, 6006}));
    EXPECT_EQ(map_cursor, (Point{32000, 6000}));
    map_cursor = {60, 6000};
    // At the low edge the step is refused and the cursor stays at 60, whereas the step beyond
    // 32000 above was cut to the edge.
    map_view.window = {1, 5000, 5001, 8230};
    move_cursor_by_key(KEY_LEFT);
    EXPECT_EQ(map_cursor, (Point{60, 6000}));  // x would be -40
}

TEST_F(ViewControl, HalfScreenScrollsMoveByHalfTheViewAndStopAtTheEdge) {
    struct Case {
        Box from;
        KeyCode key;
        Box to;
    };
    // Half the view is 2500 across and 1615 down. At the low edge the view keeps its size: 1000 -
    // 2500 would fall below 1, so it becomes 1..5001, still 5000 wide. A view that already ends at
    // 32000 stays where it is, and the key still counts as handled.
    const Case cases[] = {
        {{5000, 5000, 10000, 8230}, '8', {5000, 3385, 10000, 6615}},
        {{5000, 5000, 10000, 8230}, KEY_PGDN, {7500, 6615, 12500, 9845}},
        {{5000, 5000, 10000, 8230}, '7', {2500, 3385, 7500, 6615}},
        {{29000, 5000, 32000, 6938}, KEY_RIGHT, {29000, 5000, 32000, 6938}},
        {{1000, 5000, 6000, 8230}, '4', {1, 5000, 5001, 8230}},
    };
    for (const Case& c : cases) {
        map_view.window = c.from;
        EXPECT_TRUE(scroll_half_screen(c.key));
        EXPECT_EQ(map_view.window, c.to) << c.key;
    }
    EXPECT_FALSE(scroll_half_screen('x'));
    EXPECT_EQ(map_view.window, cases[4].to);
}

struct ZoomCase {
    const char* keys;
    Point cursor;
    Box view;
};

// From 5000..10000 x 5000..8230 with the cursor at 7500, 6500, the box starts at 500 by 323.
const ZoomCase ZOOM_CASES[] = {
    {"c", {7500, 6500}, {7000, 6177, 8000, 6823}},
    {"+C", {7500, 6500}, {6875, 6097, 8125, 6904}},                      // 625 by 403
    {"--------------------c", {7500, 6500}, {7490, 6494, 7510, 6506}},   // stops at 10 by 6
    {"b", {7500, 6500}, {2500, 3270, 12500, 9730}},                      // twice as wide
    {"B", {1000, 1000}, {1, 1, 6000, 3876}},                             // limited at 1
    {"6c", {7826, 6500}, {7326, 6177, 8326, 6823}},                      // the step of F2: 326
    {"\x1b", {7500, 6500}, {5000, 5000, 10000, 8230}},
};

// The box reaches the same distance to each side of the cursor, but y2 follows from the width: for
// +C, 6500 - 403 = 6097, and 1250 / 1.5478125 = 807.6, cut to 807, gives 6904. The F7 chosen
// beforehand must neither set the step inside the command, where 6 moves by 326, nor be lost when
// it ends.
TEST_F(ViewControl, TheZoomCommandSetsTheViewFromItsBox) {
    for (const ZoomCase& zoom : ZOOM_CASES) {
        map_view.window = {5000, 5000, 10000, 8230};
        // The cursor of a case is where it must end. It is also the start, except for 6c, which
        // moves it; an x of 1000 therefore picks the other starting point.
        map_cursor = zoom.cursor.x == 1000 ? Point{1000, 1000} : Point{7500, 6500};
        cursor_step_key = function_key(7);
        EXPECT_TRUE(run(zoom_command, zoom.keys)) << zoom.keys;
        EXPECT_EQ(map_view.window, zoom.view) << zoom.keys;
        EXPECT_EQ(map_cursor, zoom.cursor) << zoom.keys;
        EXPECT_EQ(cursor_step_key, function_key(7)) << zoom.keys;
    }
}

TEST_F(ViewControl, TheZoomBoxIsShownOnTheMapAndGoesWithESC) {
    map_cursor = {7500, 6500};
    redraw_map();
    const ScreenImage before = view_.console.machine.pixels();
    view_.console.machine.run_program(zoom_command);
    EXPECT_NE(view_.console.machine.pixels().colors, before.colors);
    EXPECT_EQ(view_.console.trimmed_row(24), "Zoom:  Continue  +larger  -smaller  Backwards zoom  F1-Help  ESC");
    view_.console.machine.press(BIOS_KEY_ESC);
    ASSERT_TRUE(view_.console.machine.program_ended());
    const ScreenImage after = view_.console.machine.pixels();
    // 336 rows are the 24 text rows of the map on EGA, 14 pixels each; the message line below them
    // is left out.
    for (int y = 0; y < 336; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(after.color_at(x, y), before.color_at(x, y)) << x << ", " << y;
}

TEST_F(ViewControl, CenterAtCursorNearTheEdgeSaysSoAndCentresAsFarAsItCan) {
    map_cursor = {31000, 6000};
    view_.console.machine.run_program([] { view_menu(); });
    view_.console.machine.type("7");
    EXPECT_THAT(view_.console.row(24),
                ::testing::StartsWith("The cursor is too close to the edge of the map to center correctly.  "));
    view_.console.machine.type(" ");
    ASSERT_TRUE(view_.console.machine.program_ended());
    // 28500..33500 limited to 32000; the height follows the 3500 of width.
    EXPECT_EQ(map_view.window, (Box{28500, 4385, 32000, 6646}));
}

TEST_F(ViewControl, CenterAtCursorAwayFromTheEdgeJustRedraws) {
    map_cursor = {20000, 20000};
    // The 7 is the only key given: away from the edge no notice comes up that would want another.
    EXPECT_TRUE(run([] { view_menu(); }, "7"));
    EXPECT_EQ(map_view.window, (Box{17500, 18385, 22500, 21615}));
}

}  // namespace
