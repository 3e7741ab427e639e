// The view computation with worked figures on each adapter, the view at the map's edge, the cursor brought
// back into the view, the cursor steps and the Main Map fit.
#include "view/view_window.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace {

struct FiveThousandView {
    VideoMode mode;
    std::int16_t y2;
    std::int32_t scale_x, scale_y;
};

// Height 5000 / aspect; y scale 191 (CGA) or 335 rows over it in 16.16; x scale 1.25 times that.
// CGA 5000 / 1.3528125 = 3696.0 -> 8696, 191 / 3696 -> 3386; EGA 5000 / 1.5478125 = 3230.4 -> 8230,
// 335 / 3230 -> 6797; Hercules 5000 / 1.7541875 = 2850.4 -> 7850, 335 / 2850 -> 7703.
class ViewComputation : public ::testing::TestWithParam<FiveThousandView> {};

// The window is the one the fixture sets, and compute_view() replaces its y2. The x scale is taken
// from the y scale after that is cut to a whole number: on CGA 3386 x 1.25 = 4232.5 gives 4232,
// while the uncut 3386.7 would give 4233.
TEST_P(ViewComputation, TheHeightFollowsTheWidthAndSetsTheScales) {
    const FiveThousandView expected = GetParam();
    ViewMachine view(expected.mode);
    compute_view();
    EXPECT_EQ(map_view.window, (Box{5000, 5000, 10000, expected.y2}));
    EXPECT_EQ(map_view.screen_scale_y, expected.scale_y);
    EXPECT_EQ(map_view.screen_scale_x, expected.scale_x);
}

INSTANTIATE_TEST_SUITE_P(Adapters, ViewComputation,
                         ::testing::Values(FiveThousandView{VideoMode::cga, 8696, 4232, 3386},
                                           FiveThousandView{VideoMode::ega, 8230, 8496, 6797},
                                           FiveThousandView{VideoMode::hercules, 7850, 9628, 7703}));

struct EdgeCase {
    const char* what;
    std::int64_t x1, y1, x2, y2;  // as a command asks for them
    Box computed;
    std::int32_t scale_y;
};

// On EGA: height = trunc(width / 1.5478125), 335 rows over it.
const EdgeCase EDGE_CASES[] = {
    {"three units wide grows to ten", 20000, 20000, 20003, 20000, {20000, 20000, 20010, 20006}, 3659093},
    {"beyond 32000 is limited, the height follows", 20000, 20000, 40000, 20000, {20000, 20000, 32000, 27752}, 2832},
    {"ten wide at x 32000 by moving x1", 32000, 100, 32000, 100, {31990, 100, 32000, 106}, 3659093},
    {"the height is limited at y 32000, the scale kept", 100, 32000, 5000, 32000, {100, 31990, 5000, 32000}, 6936},
    {"corners at or below 0 become 1", -50, -50, 0, 0, {1, 1, 11, 7}, 3659093},
    {"reversed corners are ordered", 10000, 8000, 5000, 5000, {5000, 5000, 10000, 8230}, 6797},
};

TEST(ViewAtTheMapsEdge, StaysInsideTheMapWithAPositiveHeight) {
    ViewMachine view;
    for (const EdgeCase& edge : EDGE_CASES) {
        // This call stores the corners, and compute_view() then gives height and scales. In the
        // case at y 32000, 4900 / 1.5478125 is cut to 3165 and 335 x 65536 / 3165 gives 6936. The
        // scale belongs to that height, not to the 10 units left between 31990 and 32000.
        set_view_limited(edge.x1, edge.y1, edge.x2, edge.y2);
        compute_view();
        EXPECT_EQ(map_view.window, edge.computed) << edge.what;
        EXPECT_EQ(map_view.screen_scale_y, edge.scale_y) << edge.what;
    }
}

TEST(ViewAtTheMapsEdge, ACommandsCornersBeyondTheMapAreLimitedAndReported) {
    ViewMachine view;
    EXPECT_TRUE(set_view_limited(1, 2, 31999, 32000));
    EXPECT_FALSE(set_view_limited(0, 2, 31999, 32000));
    // 70000 does not fit into 16 bits and would wrap to 4464, inside the map, so it has to be
    // limited before it is narrowed. The y2 of 32000 stays as stored because compute_view() is not
    // called here.
    EXPECT_FALSE(set_view_limited(1, 2, 31999, 70000));
    EXPECT_EQ(map_view.window, (Box{1, 2, 31999, 32000}));
}

TEST(ViewComputationCursor, ACursorOutsideLandsATenthOfTheViewInsideTheEdgeItPassed) {
    ViewMachine view;
    struct Case {
        Point cursor, expected;
    };
    // View 5000..10000 x 5000..8230: a tenth is 500 across and 323 down.
    const Case cases[] = {
        {{100, 9000}, {5500, 7907}},
        {{12000, 4000}, {9500, 5323}},
        {{-6000, -7000}, {6000, 7000}},  // made positive first
        {{5000, 8230}, {5000, 8230}},    // on the edges is inside
    };
    for (const Case& c : cases) {
        map_view.window = {5000, 5000, 10000, 10000};
        map_cursor = c.cursor;
        compute_view();
        EXPECT_EQ(map_cursor, c.expected) << c.cursor.x << ", " << c.cursor.y;
    }
}

TEST(CursorStep, FollowsTheChosenFunctionKeyAndTheViewsWidth) {
    ViewMachine view;
    map_view.window = {5000, 5000, 10000, 8230};
    struct Case {
        KeyCode key;
        int step;
    };
    // 5000 x f + 1; without a key 5000 x 0.02 without the 1.
    const Case cases[] = {{KEY_NONE, 100}, {function_key(1), 501},  {function_key(2), 326}, {function_key(5), 101},
                          {function_key(10), 8}, {'x', 100}};
    for (const Case& c : cases) {
        cursor_step_key = c.key;
        EXPECT_EQ(cursor_step(), c.step) << c.key;
    }
    // In a view only ten units wide a step of 0 would leave the cursor stuck. F10 needs no
    // raising: 10 x 0.0015 + 1 = 1.015.
    map_view.window = {5000, 5000, 5010, 5006};
    cursor_step_key = KEY_NONE;
    EXPECT_EQ(cursor_step(), 1);  // trunc(0.2) raised to 1
    cursor_step_key = function_key(10);
    EXPECT_EQ(cursor_step(), 1);
}

TEST(CenterViewAtCursor, KeepsTheSizeAndTellsWhenTheMapsEdgeLimitedIt) {
    ViewMachine view;
    map_view.window = {5000, 5000, 10000, 8230};
    map_cursor = {20000, 21000};
    EXPECT_TRUE(center_view_at_cursor());
    EXPECT_EQ(map_view.window, (Box{17500, 19385, 22500, 22615}));
    // 31000 + 2500 passes 32000 and 1000 - 1615 falls below 1, so two sides are limited. y2 stays
    // at 1000 + 1615 = 2615, because the height follows the narrower width only when
    // compute_view() runs.
    map_cursor = {31000, 1000};
    EXPECT_FALSE(center_view_at_cursor());
    EXPECT_EQ(map_view.window, (Box{28500, 1, 32000, 2615}));
}

TEST(MainMap, OneSetShowsItsBordersFittedToTheAspect) {
    ViewMachine view;
    // The street covers only 15100..15200, yet the window starts at 15000: it comes from the
    // borders in the set's header, not from the streets.
    view.open_set(AreaNumber::A, "town", {{15100, 15100, 15200, 15100, 0}});
    map_cursor = {100, 100};
    fit_main_map();
    // 1000 x 1000: 1000 x 1.5478125 + 15000 = 16547; the cursor goes to the centre.
    EXPECT_EQ(map_view.window, (Box{15000, 15000, 16547, 16000}));
    EXPECT_EQ(map_cursor, (Point{15773, 15500}));
    EXPECT_EQ(view.console.trimmed_row(24), "One moment please...");
}

TEST(MainMap, AWideBoxGetsItsHeightFromTheWidth) {
    ViewMachine view;
    view.open_set(AreaNumber::A, "wide", {{15100, 15100, 15200, 15100, 0}}, {.borders = {1000, 2000, 5000, 2100}});
    fit_main_map();
    // 4000 / 1.5478125 = 2584.3.
    EXPECT_EQ(map_view.window, (Box{1000, 2000, 5000, 4584}));
}

TEST(MainMap, IgnoresUnlocatedPlacesAndStartsAtTheFirstLocatedOne) {
    ViewMachine view;
    // A place at 0, 0 counts as not located; if it were included, the box would reach to the
    // corner of the map.
    ViewMachine::add_places({{0, 0}, {3000, 4000}, {3100, 4100}});
    fit_main_map();
    // 2900..3100 x 3900..4100: 200 x 1.5478125 + 2900 = 3209.
    EXPECT_EQ(map_view.window, (Box{2900, 3900, 3209, 4100}));
}

TEST(MainMap, WithoutAMapOrLocatedPlacesShowsFifteenToTwentyThousandAtTheCursor) {
    ViewMachine view;
    // Unlocated places, a single located one and an empty table are treated alike: the view
    // reaches 2500 to each side of the cursor, so 10000 gives 7500..12500. It is still square
    // here, not yet fitted to the adapter's aspect.
    for (const std::initializer_list<Point> places : {std::initializer_list<Point>{{0, 0}, {0, 0}},
                                                      std::initializer_list<Point>{{3000, 4000}},
                                                      std::initializer_list<Point>{}}) {
        clear_places();
        ViewMachine::add_places(places);
        map_cursor = {10000, 12000};
        fit_main_map();
        EXPECT_EQ(map_view.window, (Box{7500, 9500, 12500, 14500}));
    }
}

}  // namespace
