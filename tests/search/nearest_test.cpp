// What lies near the cursor: the nearest street of those crossing the small box around it, the drawn places
// near it, and Join from the cursor loop, which puts the cursor on the nearer end of the nearest street.
#include "search/nearest.h"

#include <gtest/gtest.h>

#include "mapdata/settings.h"
#include "view/cursor_pick_loop.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

namespace {

constexpr std::string_view CALLER_BAR = "Pick: |F1=select |ESC | ...more... ";

class NearCursor : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        // The view is 5000 x 3230: the street box is 25 units each way, the place box 64.
        view_.open_set(AREA_A, "town",
                       {{7000, 6000, 7400, 6000, 0}, {7000, 6010, 7400, 6010, 0}, {7000, 6020, 7400, 6020, 0}});
        compute_view();
    }
    ViewMachine view_;
};

TEST_F(NearCursor, TheNearestStreetIsTheClosestOfThoseCrossingTheBoxAndTheFirstOfEqualOnes) {
    struct Case {
        Point cursor;
        std::int32_t street;
    };
    const Case cases[] = {
        {{7200, 6001}, 0}, {{7200, 6005}, 0}, {{7200, 6006}, 1}, {{7200, 6044}, 2},
        {{7200, 6046}, -1},  // the box ends at 6045 and no street crosses it
        {{7426, 6000}, -1},
    };
    for (const Case& c : cases) {
        map_cursor = c.cursor;
        EXPECT_EQ(find_nearest_street(), c.street) << c.cursor.x << ", " << c.cursor.y;
    }
}

TEST_F(NearCursor, OnlyDrawnPlacesInTheBoxCountAndTheNearestIsChosen) {
    ViewMachine::add_places({{7100, 6100}, {7130, 6100}, {7120, 6100}, {7300, 6100}});
    for (PlaceRecord& place : places_in_use()) place.not_drawn = false;
    place_table[2].not_drawn = true;
    map_cursor = {7125, 6110};
    EXPECT_EQ(find_nearest_place(), 1);
    EXPECT_EQ(places_near_cursor[0], 0);
    EXPECT_EQ(places_near_cursor[1], 1);
    EXPECT_EQ(places_near_cursor[2], -1);
    map_cursor = {7200, 6300};
    EXPECT_EQ(find_nearest_place(), -1);
    EXPECT_EQ(places_near_cursor[0], -1);
}

TEST_F(NearCursor, JoinInTheCursorLoopPutsTheCursorOnTheNearerEndAndLeavesTheBar) {
    struct Case {
        Point cursor;
        Point end;
    };
    const Case cases[] = {
        {{7100, 5997}, {7000, 6000}},
        {{7300, 5998}, {7400, 6000}},
        {{7200, 5990}, {7400, 6000}},  // half-way: end B
        {{7200, 6500}, {7200, 6500}},  // no street near
    };
    redraw_map();
    menu_bar_parse(CALLER_BAR);
    menu_bar_draw();
    pick_side_commands.snap_cursor_to_street_end = snap_cursor_to_street_end;
    PickBar bar = PickBar::caller;
    for (const Case& c : cases) {
        map_cursor = c.cursor;
        const std::string shown = view_.console.trimmed_row(24);
        view_.console.machine.press(bios_key_for_character('j'));
        const KeyCode ended_by = cursor_pick_loop(CALLER_BAR, bar);
        EXPECT_EQ(ended_by, 'j');
        EXPECT_EQ(map_cursor, c.end) << c.cursor.x << ", " << c.cursor.y;
        EXPECT_EQ(view_.console.trimmed_row(24), shown);
        EXPECT_EQ(bar, PickBar::caller);
    }
}

}  // namespace
