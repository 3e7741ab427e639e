// The cursor loop of the pointing commands: the two bars that space switches, the side commands, and the
// cursor following the mouse, with motion carried until it makes a step and the cursor kept on the map.
#include "view/cursor_pick_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "platform/pc/mouse.h"
#include "view/cursor_loop_commands.h"
#include "view/map_rendering.h"
#include "view/mouse_tracking.h"
#include "view_fixture.h"

using ::testing::HasSubstr;

namespace {

// Each | shows as one space on the message line, so the test below expects "Pick:  F1=select  ESC"
// with doubled spaces.
constexpr std::string_view CALLER_BAR = "Pick: |F1=select |ESC | ...more... ";

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

// Stands in for the command that owns the loop: it draws the map and its own bar first, then
// passes bar_ back in at every pass, since the loop records there which bar is showing.
class PickLoop : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        view_.open_set(AreaNumber::A, "town", {{7000, 6000, 7400, 6000, 0}});
        compute_view();
        redraw_map();
        menu_bar_parse(CALLER_BAR);
        menu_bar_draw();
    }
    // One pass on the key; the key that ended it.
    KeyCode pass(BiosKeyWord typed) {
        // The key must be waiting before the loop is entered, because this plain call returns only
        // once a key has ended the pass.
        view_.console.machine.press(typed);
        return cursor_pick_loop(CALLER_BAR, bar_);
    }
    std::string message_line() const { return view_.console.trimmed_row(24); }

    ViewMachine view_;
    PickBar bar_ = PickBar::caller;
};

TEST_F(PickLoop, SpaceSwitchesBetweenTheCallersBarAndTheOtherCommands) {
    EXPECT_EQ(pass(key(' ')), ' ');
    EXPECT_EQ(bar_, PickBar::other_commands);
    EXPECT_THAT(message_line(), HasSubstr("(other commands):  Identify  Street  Place  Move   Zoom   View  Join"));
    EXPECT_EQ(pass(key(' ')), ' ');
    EXPECT_EQ(bar_, PickBar::caller);
    EXPECT_THAT(message_line(), HasSubstr("Pick:  F1=select  ESC"));
}

TEST_F(PickLoop, PlaceWithoutPlacesSaysSoAndWaits) {
    KeyCode ended_by = KEY_NONE;
    // Place stops halfway for a key after its message, so the loop runs as a program: the test can
    // read the message while it waits, then release it with x. The result is still 'p', the key
    // that ended the pass.
    view_.console.machine.run_program([&] { ended_by = cursor_pick_loop(CALLER_BAR, bar_); });
    view_.console.machine.press(key('p'));
    EXPECT_EQ(message_line(), NO_PLACES_IN_MEMORY);
    view_.console.machine.press(key('x'));
    ASSERT_TRUE(view_.console.machine.program_ended());
    EXPECT_EQ(ended_by, 'p');
    EXPECT_EQ(bar_, PickBar::caller);
}

TEST_F(PickLoop, ZoomAndViewLeaveTheOtherCommandsBarShown) {
    for (const char command : {'z', 'v'}) {
        bar_ = PickBar::caller;
        // ESC is queued behind the command so that the zoom or view prompt finds it and gives up;
        // the pass still reports the command's letter.
        view_.console.machine.press(key(command)).press(bios_key_for_character(KEY_ESC));
        const KeyCode ended_by = cursor_pick_loop(CALLER_BAR, bar_);
        EXPECT_EQ(ended_by, command);
        EXPECT_EQ(bar_, PickBar::other_commands);
        EXPECT_THAT(message_line(), HasSubstr("(other commands):"));
    }
}

TEST_F(PickLoop, AfterAScrollTheBarComesBackWithItsViewItemHighlighted) {
    settings.auto_scroll = 1;
    bar_ = PickBar::other_commands;
    // One unit short of the right edge, so a single step right must scroll the window.
    map_cursor = {static_cast<std::int16_t>(map_view.window.x2 - 1), 6500};
    EXPECT_EQ(pass(BIOS_KEY_RIGHT), KEY_RIGHT);
    EXPECT_GT(map_view.window.x2, 10000);
    EXPECT_THAT(message_line(), HasSubstr("(other commands):"));
    EXPECT_EQ(command_bar.item, 6);  // View
}

class MouseTracking : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        map_view.window = {5000, 5000, 6000, 6000};
        compute_view();  // 1000 wide: a mickey is one map unit
        // Motion left over from before would add to the first move of a test and spoil its sums.
        [[maybe_unused]] const MouseMotion dropped = mouse_read_motion();
    }
    void move(int dx, int dy) {
        deliver_mouse_motion(dx, dy);
        track_mouse_cursor();
    }
    ViewMachine view_;
};

TEST_F(MouseTracking, MotionBelowTwoUnitsIsCarriedUntilItMakesAStep) {
    map_cursor = {5500, 5300};
    move(1, 0);
    // The flag reports motion even when it is too small to shift the cursor.
    EXPECT_TRUE(mouse_moved);
    EXPECT_EQ(map_cursor, (Point{5500, 5300}));
    move(1, 0);  // 2 mickeys: trunc(2 x 1.0 - 0.5) = 1
    EXPECT_EQ(map_cursor, (Point{5501, 5300}));
    move(0, 10);  // trunc(10 - 0.5) = 9
    EXPECT_EQ(map_cursor, (Point{5501, 5309}));
    // What rounding dropped from the last step is not carried: with that 1 mickey left over, -9
    // would give trunc(-9.5) = -9 and y 5300.
    move(0, -10);  // trunc(-10.5) = -10
    EXPECT_EQ(map_cursor, (Point{5501, 5299}));
    track_mouse_cursor();
    EXPECT_FALSE(mouse_moved);
}

TEST_F(MouseTracking, WithoutAutoScrollTheCursorSlidesAlongTheViewsEdge) {
    map_cursor = {5995, 5300};
    // Both axes step trunc(19.5) = 19. X would reach 6014, past the edge at 6000, so that step is
    // dropped whole and x stays at 5995 instead of moving to the edge; y still advances.
    move(20, 20);
    EXPECT_EQ(map_cursor, (Point{5995, 5319}));
    EXPECT_FALSE(map_redrawn_by_scroll);
}

TEST_F(MouseTracking, WithAutoScrollTheCursorLeavesTheViewButNotTheMap) {
    settings.auto_scroll = 1;
    map_view.window = {30000, 5000, 31000, 6000};
    compute_view();
    map_cursor = {30990, 5300};
    move(40, 0);
    EXPECT_EQ(map_cursor, (Point{31029, 5300}));
    EXPECT_TRUE(map_redrawn_by_scroll);
    // The scroll centres the window on the cursor: 31029 less half the width of 1000.
    EXPECT_EQ(map_view.window.x1, 30529);
    // Cleared by hand so that the last check sees only what the second move does.
    map_redrawn_by_scroll = false;
    map_view.window = {31000, 5000, 32000, 6000};
    compute_view();
    map_cursor = {31990, 5300};
    // 31990 + 39 = 32029 lies off the map, so x is held at 31999, still inside the window, and
    // nothing scrolls.
    move(40, 0);
    EXPECT_EQ(map_cursor.x, 31999);  // and within the view, which reaches the map's edge
    EXPECT_FALSE(map_redrawn_by_scroll);
}

}  // namespace
