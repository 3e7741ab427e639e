// The label table and the circles of distance: capacity, the case-blind name test that erased labels leave,
// the nearest label within ten pixels, and the drawing of both by a redraw that keeps them, which a redraw in
// new mode forgets. Circles are drawn wide, so one far larger than the view leaves the view empty.
#include "view/labels.h"

#include <gtest/gtest.h>

#include <string>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "mapdata/settings.h"
#include "view/map_rendering.h"
#include "view_fixture.h"

namespace {

// Both corners are included, and colour 0 counts as unlit.
int lit_pixels(const ScreenImage& screen, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) count += screen.color_at(x, y) != 0;
    return count;
}

// Only the view's scales are computed here, which map_to_screen needs; a test that wants a picture
// redraws it itself.
class Labels : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        compute_view();
    }
    ViewMachine view_;
};

TEST_F(Labels, NinetyNineAreKeptAndErasedOnesStayCountedButUnnamed) {
    for (int i = 0; i < LABEL_CAPACITY; ++i) ASSERT_TRUE(add_label(10 + i, 20, 2, 0, 0.5, "L" + std::to_string(i)));
    EXPECT_FALSE(add_label(10, 20, 2, 0, 0, "one too many"));
    EXPECT_EQ(label_count, LABEL_CAPACITY);
    EXPECT_TRUE(label_exists("l98"));
    // A label at 0, 0 counts as erased: its name is no longer found, but its slot stays in
    // label_count, so the table does not shrink.
    label_table[98].x = 0, label_table[98].y = 0;
    EXPECT_FALSE(label_exists("L98"));
    EXPECT_EQ(label_count, LABEL_CAPACITY);

    clear_labels();
    ASSERT_TRUE(add_label(5, 6, -4, 2, 1.25, "A NAME OF THIRTY-ONE CHARACTERS"));
    // The text field holds 29 characters and the closing zero, so the last two of the 31 are cut
    // off.
    EXPECT_EQ(label_table[0].text_view(), "A NAME OF THIRTY-ONE CHARACTE");
    EXPECT_EQ(label_table[0].text[29], '\0');
    EXPECT_EQ(label_table[0].slope, 1.25f);
    EXPECT_EQ(label_table[0].color, -4);
}

TEST_F(Labels, TheNearestLabelMustLieCloserThanTenPixels) {
    const ScreenPoint cursor = map_to_screen(map_cursor);
    // The table is emptied before each try, so the answer can only be 0, the index of the one
    // label, or -1 for none near enough.
    const auto at = [&](int dx, int dy) {
        clear_labels();
        EXPECT_TRUE(add_label(static_cast<int>(cursor.x) + dx, static_cast<int>(cursor.y) + dy, 2, 0, 0, "X"));
        return find_nearest_label();
    };
    EXPECT_EQ(at(7, 7), 0);   // 9.9 pixels
    // The limit itself is excluded: 6 x 6 + 8 x 8 = 100 is exactly ten pixels, while 7 x 7 + 7 x 7
    // = 98 is just under.
    EXPECT_EQ(at(6, 8), -1);  // 10
    EXPECT_EQ(at(-10, 0), -1);
    EXPECT_EQ(at(0, -9), 0);
}

TEST_F(Labels, AKeepingRedrawDrawsThemAgainAndANewOneForgetsThem) {
    ASSERT_TRUE(add_label(100, 100, color_yellow, 0, 0, "HELLO"));
    ASSERT_TRUE(add_distance_circle_at(map_cursor, 200));
    redraw_map_keep_labels();
    const ScreenImage kept = view_.console.machine.pixels();
    // Five characters of eight pixels cover columns 100 to 139 and rows 100 to 107.
    EXPECT_GT(lit_pixels(kept, 100, 100, 139, 107), 10);
    // The circle's rightmost point, 200 map units from its centre, must be lit.
    const ScreenPoint right = map_to_screen({static_cast<std::int16_t>(map_cursor.x + 200), map_cursor.y});
    EXPECT_NE(kept.color_at(static_cast<int>(right.x), static_cast<int>(right.y)), 0);
    EXPECT_EQ(label_count, 1);
    EXPECT_EQ(distance_circle_count, 1);

    // The plain redraw empties both tables as well as the picture, so labels and circles that
    // should survive need the keeping variant.
    redraw_map();
    EXPECT_EQ(label_count, 0);
    EXPECT_EQ(distance_circle_count, 0);
    EXPECT_EQ(lit_pixels(view_.console.machine.pixels(), 100, 100, 139, 107), 0);
}

TEST_F(Labels, ACircleFarLargerThanTheViewLeavesTheViewEmpty) {
    map_view.window = {16000, 16000, 16100, 16100};
    compute_view();
    redraw_map();
    // The view is 100 units wide around the centre, while the circle's left and right ends would
    // lie at x -15950 and 48050, so no part of it may show.
    draw_distance_circle({16050, 16050}, 32000);
    // The rectangle is drawn in by one pixel on each side to leave the map's frame out of the
    // count.
    EXPECT_EQ(lit_pixels(view_.console.machine.pixels(), map_clip_x1 + 1, map_clip_y1 + 1, map_clip_x2 - 1,
                         map_clip_y2 - 1),
              0);
}

}  // namespace
