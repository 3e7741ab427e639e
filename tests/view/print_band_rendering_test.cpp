// The redraw into the print band: the screen left alone, the band's street loop with its sparser ESC polls,
// its count and its going on after a read error, and the thick points of highways, major streets, bold lines,
// the clearing under the north arrow, place tokens and circles of distance. Also what a printed page shows of
// the picture: the circles of the picture shown after a restore, and labels on the map's edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "common/display/colors.h"
#include "common/display/map_transform.h"
#include "common/display/print_band.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/place_tokens.h"
#include "view/screen_images.h"
#include "view/view_window.h"
#include "view_fixture.h"

namespace {

using Dots = std::set<std::pair<ScreenCoord, ScreenCoord>>;

class BandRendering : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        settings.grid_on = 0;
        settings.street_names_mode = 0;
        compute_view();
    }
    void TearDown() override {
        print_band_mode = false;
        thick_points = false;
        free_bit_buffer();
    }

    // The band over the screen's columns 0 .. 639 at two dots a pixel each way (thick points of 3 x 3).
    static void open_band() {
        print_scale_x = 2.0;
        print_scale_y = 2.0;
        band_width = 1280;
        band_height = 704;
        band_x0 = 0;
        band_x1 = band_width - 1;
        band_y0 = 0;
        band_y1 = band_height - 1;
        ASSERT_TRUE(allocate_bit_buffer(static_cast<std::size_t>(band_width) * band_height / 8 + 1));
        print_band_mode = true;
    }

    static Dots dots_in(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2) {
        Dots dots;
        for (ScreenCoord x = x1; x <= x2; ++x)
            for (ScreenCoord y = y1; y <= y2; ++y)
                if (band_test_bit(x, y)) dots.insert({x, y});
        return dots;
    }
    // The rows of the band that hold a dot in the column.
    static std::set<ScreenCoord> rows_at(ScreenCoord x) {
        std::set<ScreenCoord> rows;
        for (ScreenCoord y = band_y0; y <= band_y1; ++y)
            if (band_test_bit(x, y)) rows.insert(y);
        return rows;
    }

    ViewMachine view_;
};

TEST_F(BandRendering, TheScreenIsLeftAloneAndStreetsOfThickTypesComeOutThick) {
    // At y 6000, 6500, 7000 and 7500: a side street, a major street, a highway and a bold line.
    view_.open_set(AreaNumber::A, "band",
                   {{6000, 6000, 8000, 6000, 0, 3}, {6000, 6500, 8000, 6500, 0, 2}, {6000, 7000, 8000, 7000, 0, 1},
                    {6000, 7500, 8000, 7500, 0, 15}});
    redraw_map();
    const ScreenImage before = view_.console.machine.pixels();
    open_band();
    redraw_map_keep_labels();
    const ScreenImage after = view_.console.machine.pixels();
    for (int y = 0; y <= map_clip_y2; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(after.color_at(x, y), before.color_at(x, y)) << x << "," << y;

    const ScreenCoord column = 2 * map_to_screen({7000, 6000}).x;
    const auto row_of = [](std::int16_t map_y) { return 2 * map_to_screen({7000, map_y}).y; };
    const std::set<ScreenCoord> rows = rows_at(column);
    const auto rows_near = [&](ScreenCoord row) {
        std::set<ScreenCoord> near;
        for (const ScreenCoord r : rows)
            if (r >= row - 4 && r <= row + 4) near.insert(r);
        return near;
    };
    EXPECT_EQ(rows_near(row_of(6000)), (std::set<ScreenCoord>{row_of(6000)}));
    const ScreenCoord major = row_of(6500);
    EXPECT_EQ(rows_near(major), (std::set<ScreenCoord>{major, major + 1, major + 2}));
    // Two strokes, the second a pixel higher, each dot a block of three rows.
    for (const std::int16_t map_y : {std::int16_t{7000}, std::int16_t{7500}}) {
        const ScreenCoord row = row_of(map_y);
        EXPECT_EQ(rows_near(row), (std::set<ScreenCoord>{row - 2, row - 1, row, row + 1, row + 2})) << map_y;
    }
}

TEST(BandRenderingOnCga, HighwaysAreTwoThickStrokesNotTheScreensStyle) {
    ViewMachine cga(VideoMode::cga);
    settings.compass_on = 0;
    settings.scale_bar_on = 0;
    cga.open_set(AreaNumber::A, "band", {{6000, 7000, 8000, 7000, 0, 1}});
    compute_view();
    print_scale_x = print_scale_y = 2.0;
    band_width = 1280, band_height = 400;
    band_x0 = band_y0 = 0, band_x1 = band_width - 1, band_y1 = band_height - 1;
    ASSERT_TRUE(allocate_bit_buffer(static_cast<std::size_t>(band_width) * band_height / 8 + 1));
    print_band_mode = true;
    redraw_map_keep_labels();
    print_band_mode = false;
    const ScreenPoint middle = map_to_screen({7000, 7000});
    std::set<ScreenCoord> rows;
    for (ScreenCoord y = 0; y < band_height; ++y)
        if (band_test_bit(2 * middle.x, y) && std::abs(y - 2 * middle.y) <= 4) rows.insert(y);
    free_bit_buffer();
    const ScreenCoord row = 2 * middle.y;
    EXPECT_EQ(rows, (std::set<ScreenCoord>{row - 2, row - 1, row, row + 1, row + 2}));
}

TEST_F(BandRendering, TheBandsStreetLoopPollsEveryFiveHundredCountsAndGoesOnAfterAReadError) {
    std::vector<StreetBytes> streets;
    for (int i = 0; i < 1200; ++i) streets.push_back({6000, 5100 + 2 * i, 8000, 5100 + 2 * i, 0, 3});
    view_.open_set(AreaNumber::A, "many", streets);
    const int polls_before = view_.console.machine.poll_count();
    EXPECT_EQ(draw_streets(), 1200);
    EXPECT_EQ(view_.console.machine.poll_count() - polls_before, 12);

    open_band();
    const int band_polls_before = view_.console.machine.poll_count();
    EXPECT_EQ(draw_streets_counted(), 1200);
    EXPECT_EQ(view_.console.machine.poll_count() - band_polls_before, 3);
    EXPECT_EQ(view_.console.row(24).substr(55, 8), "[  1200]");

    note_street_file_error();
    view_.console.machine.press(BIOS_KEY_ENTER);
    EXPECT_EQ(draw_streets_counted(), 1200);
    EXPECT_EQ(view_.console.machine.steps_left(), 0u);  // the notice took its key

    view_.console.machine.press_escape_at_poll(2);
    EXPECT_EQ(draw_streets_counted(), STREET_DRAWING_STOPPED);
}

TEST_F(BandRendering, TheClearingUnderTheNorthArrowIsThick) {
    open_band();
    for (auto& byte : bit_buffer) byte = 0xFF;
    draw_north_arrow(100, 100);
    // Rows 84 .. 123 from 84 to 124 in pixels: dots 168 .. 248 thin, to 250 with blocks of three.
    EXPECT_TRUE(dots_in(249, 168, 250, 248).empty());
    EXPECT_TRUE(band_test_bit(251, 200));
    EXPECT_FALSE(thick_points);
}

TEST_F(BandRendering, TokensAndCirclesOfDistanceAreThick) {
    open_band();
    const ScreenPoint centre = map_to_screen(map_cursor);
    ASSERT_TRUE(draw_place_token(map_cursor, {TokenSymbol::plus_sign, false, 15, 4}));
    // The upright bar of the plus sign, one pixel wide, is three dots wide.
    const ScreenCoord above = 2 * (centre.y - 3);
    EXPECT_EQ(dots_in(2 * centre.x - 3, above, 2 * centre.x + 5, above),
              (Dots{{2 * centre.x, above}, {2 * centre.x + 1, above}, {2 * centre.x + 2, above}}));
    EXPECT_FALSE(thick_points);

    clear_band();
    draw_distance_circle(map_cursor, 300);
    // The circle's westmost side runs down: across it, each row holds a block of three or more.
    const ScreenPoint west = map_to_screen({static_cast<std::int16_t>(map_cursor.x - 300), map_cursor.y});
    const Dots across = dots_in(2 * west.x - 6, 2 * west.y, 2 * west.x + 6, 2 * west.y);
    EXPECT_GE(across.size(), 3u);
    EXPECT_FALSE(thick_points);
}

TEST_F(BandRendering, ARestoredPictureHasNoneOfTheCirclesOfTheOneBefore) {
    view_.open_set(AreaNumber::A, "town", {{6000, 6000, 8000, 8000, 0, 3}});
    redraw_map();
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    ASSERT_TRUE(add_distance_circle_at(map_cursor, 400));
    ASSERT_TRUE(restore_screen_image("town.P01", "town.D01"));
    EXPECT_EQ(distance_circle_count, 0);

    // The DOS shell's own pair is the picture it left: its circles stay.
    ASSERT_TRUE(add_distance_circle_at(map_cursor, 400));
    ASSERT_TRUE(save_screen_image("kv-temp.pcx", "kv-temp.dat"));
    ASSERT_TRUE(restore_screen_image("kv-temp.pcx", "kv-temp.dat", RestoredCircles::kept));
    EXPECT_EQ(distance_circle_count, 1);
}

TEST_F(BandRendering, ALabelOnTheTopRowIsALabel) {
    ASSERT_TRUE(add_label(50, 0, color_yellow, 0, 0, "EDGE"));
    EXPECT_TRUE(label_exists("edge"));
    redraw_map_keep_labels();
    int lit = 0;
    for (int y = 1; y < 8; ++y)  // row 0 is the frame's
        for (int x = 50; x < 82; ++x) lit += view_.console.machine.pixel(x, y) != 0;
    EXPECT_GT(lit, 10);
    open_band();
    redraw_map_keep_labels();
    EXPECT_GT(dots_in(100, 1, 163, 16).size(), 20u);
    label_table[0].x = 0;
    EXPECT_FALSE(label_exists("EDGE"));
}

}  // namespace
