// What lies near the cursor: the nearest street of those crossing the small box around it, the drawn places
// near it, and Join from the cursor loop, which puts the cursor on the nearer end of the nearest street.
#include "search/nearest.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "mapdata/settings.h"
#include "view/cursor_pick_loop.h"
#include "view/map_rendering.h"
#include "view/shown_streets.h"
#include "view/view_fixture.h"

namespace {

constexpr std::string_view CALLER_BAR = "Pick: |F1=select |ESC | ...more... ";

class NearCursor : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        // The view is 5000 x 3230: the street box is 25 units each way, the place box 64.
        view_.open_set(AreaNumber::A, "town",
                       {{7000, 6000, 7400, 6000, 0}, {7000, 6010, 7400, 6010, 0}, {7000, 6020, 7400, 6020, 0},
                        {7000, 7000, 7400, 7000, 0}});
        compute_view();
    }
    ViewMachine view_;
};

TEST_F(NearCursor, TheNearestStreetIsTheClosestOfThoseCrossingTheBoxAndTheFirstOfEqualOnes) {
    struct Case {
        Point point;
        std::optional<NearestStreet> nearest;
    };
    const Case cases[] = {
        {{7200, 6001}, NearestStreet{{0}, 1}},
        {{7200, 6005}, NearestStreet{{0}, 5}},
        {{7200, 6006}, NearestStreet{{1}, 4}},
        {{7200, 6044}, NearestStreet{{2}, 24}},
        {{7200, 6046}, std::nullopt},  // the box ends at 6045 and no street crosses it
        {{7426, 6000}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<NearestStreet> nearest =
            find_nearest_street(c.point, street_walk_view(), StreetFilter::All);
        ASSERT_EQ(nearest.has_value(), c.nearest.has_value()) << c.point.x << ", " << c.point.y;
        if (!nearest) continue;
        EXPECT_EQ(nearest->number, c.nearest->number) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(nearest->distance, c.nearest->distance) << c.point.x << ", " << c.point.y;
    }
}

// The walk narrows the bands to the small box; whoever walks the view next finds them as the view left them.
TEST_F(NearCursor, TheBandsOfTheViewAreLeftAsTheyWereFound) {
    const StreetWalkView view = street_walk_view();
    compute_visible_bands(view.window);
    ASSERT_EQ(area_descriptor(AreaNumber::A).band_end, 4);
    ASSERT_TRUE(find_nearest_street({7200, 6001}, view, StreetFilter::All));
    EXPECT_EQ(area_descriptor(AreaNumber::A).band_first, 0);
    EXPECT_EQ(area_descriptor(AreaNumber::A).band_end, 4);
    EXPECT_EQ(area_switch_mode, AreaSwitchMode::AllShown);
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
    EXPECT_EQ(find_nearest_place_at({7125, 6110}), 1);
    EXPECT_EQ(map_cursor, (Point{7200, 6300}));
}

// The box of the list is 50 units each way: from 6069 only the street at 6020 crosses it, and none from 6500;
// of 25 crossing streets the first 19 in walking order are listed.
TEST_F(NearCursor, TheStreetsNearAPointAreTheFirst19CrossingItsBox) {
    const StreetWalkView view = street_walk_view();
    EXPECT_EQ(collect_streets_near_cursor({7200, 6069}, view), 1);
    EXPECT_EQ(streets_near_cursor[0], StreetNumber{2});
    EXPECT_EQ(streets_near_cursor[1], StreetNumber{-1});
    EXPECT_EQ(collect_streets_near_cursor({7200, 6500}, view), 0);
    EXPECT_EQ(streets_near_cursor[0], StreetNumber{-1});

    std::vector<StreetBytes> crowded;
    for (int i = 0; i < 22; ++i) crowded.push_back({7000, 6000 + i, 7400, 6000 + i, 0});
    view_.open_set(AreaNumber::B, "crowded", crowded);
    EXPECT_EQ(collect_streets_near_cursor({7200, 6003}, view), 19);
    // Area A's three, then B's first 16.
    EXPECT_EQ(streets_near_cursor[2], StreetNumber{2});
    EXPECT_EQ(streets_near_cursor[3], street_number(AreaNumber::B, 0));
    EXPECT_EQ(streets_near_cursor[18], street_number(AreaNumber::B, 15));
    EXPECT_EQ(streets_near_cursor[19], StreetNumber{-1});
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
