// The map picture of a small hand-made set on each adapter, with the pixels worked out by hand from the
// 5000..10000 view's scales (view_window_test): streets in the styles of their types, one-way arrows, the
// north arrow and the scale bar at their places, the grid's steps, and a drawing stopped with ESC.
#include "view/map_rendering.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/display/colors.h"
#include "common/display/lines.h"
#include "common/display/screen_save.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "view_fixture.h"

namespace {

// A row of the picture as the pixel columns x1..x2 that are not colour 0.
std::vector<int> lit_columns(const ScreenImage& screen, int y, int x1, int x2) {
    std::vector<int> lit;
    for (int x = x1; x <= x2; ++x)
        if (screen.color_at(x, y) != 0) lit.push_back(x);
    return lit;
}

std::vector<int> every(int first, int last, int step) {
    std::vector<int> values;
    for (int v = first; v <= last; v += step) values.push_back(v);
    return values;
}

int lit_pixels_in(const ScreenImage& screen, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) count += static_cast<int>(lit_columns(screen, y, x1, x2).size());
    return count;
}

// The screen colour of a colour name: itself on EGA, the one lit colour on the two-colour screens.
int shown_color(VideoMode mode, int color) { return mode == VideoMode::ega ? color : 1; }

// Where the streets of the set land: x of map 6000, 6200 and 8000, y of map 5500, 6000, 6500, 7000, 7500.
struct StreetPixels {
    VideoMode mode;
    int x6000, x6200, x8000;
    int y5500, y6000, y6500, y7000, y7500;
};

// EGA x = dx x 8496 >> 16, y = dy x 6797 >> 16; CGA x = dx x 4232 >> 15, y = dy x 3386 >> 16;
// Hercules x = dx x 9628 >> 16, y = dy x 7703 >> 16.
const StreetPixels STREET_PIXELS[] = {
    {VideoMode::cga, 129, 154, 387, 25, 51, 77, 103, 129},
    {VideoMode::ega, 129, 155, 388, 51, 103, 155, 207, 259},
    {VideoMode::hercules, 146, 176, 440, 58, 117, 176, 235, 293},
};

constexpr int HIGHWAY = 1, SIDE_STREET = 3, MISC_LINE = 13;
constexpr int TWO_WAY = 3, ONE_WAY = 1, CLOSED = 0;

class RedrawOfASmallSet : public ::testing::TestWithParam<StreetPixels> {
protected:
    void SetUp() override {
        view_.open_set(AreaNumber::A, "small",
                       {{6000, 5500, 8000, 5500, 0, HIGHWAY, 0, TWO_WAY},
                        {6000, 6000, 8000, 6000, 0, SIDE_STREET, 0, TWO_WAY},
                        {6000, 6500, 8000, 6500, 0, HIGHWAY, 0, CLOSED},
                        {6000, 7000, 8000, 7000, 0, SIDE_STREET, 0, ONE_WAY},
                        {6000, 7500, 6200, 7500, 0, SIDE_STREET, 0, ONE_WAY}});
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        settings.street_names_mode = 0;
        settings.street_type_colors[SIDE_STREET] = static_cast<std::int16_t>(color_white);
        settings.street_type_colors[HIGHWAY] = static_cast<std::int16_t>(color_light_blue);
        settings.street_type_colors[MISC_LINE] = static_cast<std::int16_t>(color_yellow);
        redraw_map();
        screen_ = view_.console.machine.pixels();
    }
    const ScreenImage& machine() const { return screen_; }
    ViewMachine view_{GetParam().mode};
    ScreenImage screen_;
};

INSTANTIATE_TEST_SUITE_P(Adapters, RedrawOfASmallSet, ::testing::ValuesIn(STREET_PIXELS),
                         [](const auto& param_info) { return std::string(adapter_name(param_info.param.mode)); });

TEST_P(RedrawOfASmallSet, ATwoWaySideStreetIsOneSolidRowInItsColour) {
    const StreetPixels p = GetParam();
    EXPECT_EQ(lit_columns(machine(), p.y6000, p.x6000 - 5, p.x8000 + 5), every(p.x6000, p.x8000, 1));
    EXPECT_EQ(machine().color_at(p.x6200, p.y6000), shown_color(p.mode, color_white));
    EXPECT_EQ(lit_pixels_in(machine(), p.x6000, p.y6000 - 3, p.x8000, p.y6000 - 1), 0);
    EXPECT_EQ(lit_pixels_in(machine(), p.x6000, p.y6000 + 1, p.x8000, p.y6000 + 3), 0);
}

TEST_P(RedrawOfASmallSet, AHighwayIsTwoPixelsWide) {
    const StreetPixels p = GetParam();
    if (p.mode == VideoMode::cga) {
        // Two one-pixel lines in colour 1, the second one pixel to the right: one row.
        EXPECT_EQ(lit_columns(machine(), p.y5500, p.x6000 - 5, p.x8000 + 5), every(p.x6000, p.x8000 + 1, 1));
        EXPECT_EQ(lit_pixels_in(machine(), p.x6000, p.y5500 - 2, p.x8000, p.y5500 - 1), 0);
        return;
    }
    // Widened upward.
    EXPECT_EQ(lit_columns(machine(), p.y5500, p.x6000 - 5, p.x8000 + 5), every(p.x6000, p.x8000, 1));
    EXPECT_EQ(lit_columns(machine(), p.y5500 - 1, p.x6000 - 5, p.x8000 + 5), every(p.x6000, p.x8000, 1));
    EXPECT_EQ(machine().color_at(p.x6200, p.y5500), shown_color(p.mode, color_light_blue));
    EXPECT_EQ(lit_pixels_in(machine(), p.x6000, p.y5500 + 1, p.x8000, p.y5500 + 2), 0);
}

TEST_P(RedrawOfASmallSet, AClosedHighwayIsDottedEveryThirdPixelInTheColourOfType13) {
    const StreetPixels p = GetParam();
    EXPECT_EQ(lit_columns(machine(), p.y6500, p.x6000 - 5, p.x8000 + 5), every(p.x6000, p.x8000, 3));
    EXPECT_EQ(machine().color_at(p.x6000 + 3, p.y6500), shown_color(p.mode, color_yellow));
    EXPECT_EQ(lit_pixels_in(machine(), p.x6000, p.y6500 - 2, p.x8000, p.y6500 - 1), 0);
}

TEST_P(RedrawOfASmallSet, OnlyAOneWayStreetLongerThan40PixelsGetsItsArrowBesideIt) {
    const StreetPixels p = GetParam();
    // The arrow stands beside the street at 0.3 of its length from end A.
    const int arrow_x = p.x6000 + (p.x8000 - p.x6000) * 3 / 10;
    const int beside = lit_pixels_in(machine(), p.x6000, p.y7000 - 12, p.x8000, p.y7000 - 1) +
                       lit_pixels_in(machine(), p.x6000, p.y7000 + 1, p.x8000, p.y7000 + 12);
    EXPECT_GT(beside, 0);
    EXPECT_GT(lit_pixels_in(machine(), arrow_x - 25, p.y7000 - 12, arrow_x + 25, p.y7000 + 12),
              lit_pixels_in(machine(), arrow_x - 25, p.y7000, arrow_x + 25, p.y7000));
    if (p.mode == VideoMode::ega) {
        const std::vector<std::uint8_t>& colors = machine().colors;
        EXPECT_GT(std::count(colors.begin(), colors.end(), color_pink), 0);
    }
    // 200 map units are 26 pixels (23 on CGA's doubled x, 30 on Hercules): no arrow.
    EXPECT_EQ(lit_pixels_in(machine(), p.x6000 - 12, p.y7500 - 12, p.x6200 + 12, p.y7500 - 1), 0);
    EXPECT_EQ(lit_pixels_in(machine(), p.x6000 - 12, p.y7500 + 1, p.x6200 + 12, p.y7500 + 12), 0);
}

TEST_P(RedrawOfASmallSet, TheFinishedPictureIsSavedAndTheStreetsCounted) {
    clear_graphics_screen();
    restore_screen();
    const StreetPixels p = GetParam();
    EXPECT_EQ(view_.console.machine.pixel(p.x6200, p.y6000), shown_color(p.mode, color_white));
    EXPECT_EQ(draw_streets(), 5);
}

TEST(StreetDrawing, ESCStopsItAndNoStreetIsCounted) {
    ViewMachine view;
    view.open_set(AreaNumber::A, "small", {{6000, 6000, 8000, 6000, 0}, {6000, 6100, 8000, 6100, 0}});
    compute_view();
    view.console.machine.press_escape_at_poll(1);
    EXPECT_EQ(draw_streets(), STREET_DRAWING_STOPPED);
    EXPECT_EQ(draw_streets(), 2);
}

// A failed read of the street files is told once, at the next drawing, which then draws no street.
TEST(StreetDrawing, AFailedReadIsToldAndTheStreetsAreNotDrawn) {
    ViewMachine view;
    view.open_set(AreaNumber::A, "small", {{6000, 6000, 8000, 6000, 0}, {6000, 6100, 8000, 6100, 0}});
    compute_view();
    note_street_file_error();
    std::int32_t count = -1;
    view.console.machine.run_program([&] { count = draw_streets(); });
    EXPECT_EQ(view.console.machine.screen_row(24).substr(0, 28), "Problem reading street file.");
    view.console.machine.press(BIOS_KEY_ESC);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(draw_streets(), 2);  // asking cleared it
}

struct DecorationPlaces {
    VideoMode mode;
    int bar_row;     // the default row limited to the map and rounded down to a multiple of 8
    int bar_length;  // 200 map units of a view 1000 wide
};

// The view 5000..6000: CGA height 739, x scale 21172 (>> 15); EGA 646, 42481; Hercules 570, 48145.
const DecorationPlaces DECORATION_PLACES[] = {
    {VideoMode::cga, 168, 129},
    {VideoMode::ega, 320, 129},
    {VideoMode::hercules, 312, 146},
};

class Decorations : public ::testing::TestWithParam<DecorationPlaces> {
protected:
    ScreenImage machine() const { return view_.console.machine.pixels(); }
    ViewMachine view_{GetParam().mode};
};

INSTANTIATE_TEST_SUITE_P(Adapters, Decorations, ::testing::ValuesIn(DECORATION_PLACES),
                         [](const auto& param_info) { return std::string(adapter_name(param_info.param.mode)); });

TEST_P(Decorations, TheScaleBarOfAViewAThousandUnitsWideIsOneMileAtItsPlace) {
    const DecorationPlaces p = GetParam();
    map_view.window = {5000, 5000, 6000, 6000};
    mile_scale = 5.0;
    settings.compass_on = 0;
    redraw_map();
    const ScreenImage screen = machine();
    const int x = 10, end = x + p.bar_length, y = p.bar_row;
    EXPECT_EQ(lit_columns(screen, y, 1, 300), every(x, end, 1));
    EXPECT_EQ(lit_columns(screen, y + 2, 1, 300), every(x, end, 1));
    EXPECT_EQ(lit_columns(screen, y + 1, 1, 300), (std::vector<int>{x, end}));
    EXPECT_EQ(lit_columns(screen, y - 2, 1, 300), (std::vector<int>{x, end}));
    EXPECT_EQ(lit_columns(screen, y - 3, 1, 300), std::vector<int>{});
    EXPECT_EQ(scale_bar_shown_x, x);
    EXPECT_EQ(scale_bar_shown_y, y);
    // The text "1.00 mile(s)" from x + 8, y + 4: twelve cells of eight pixels.
    EXPECT_GT(lit_pixels_in(screen, x + 8, y + 4, x + 8 + 12 * 8, y + 11), 0);
    EXPECT_EQ(lit_pixels_in(screen, x + 8 + 12 * 8 + 4, y + 4, 300, y + 11), 0);
}

TEST_P(Decorations, TheNorthArrowStandsAtItsPlace) {
    map_view.window = {5000, 5000, 6000, 6000};
    settings.scale_bar_on = 0;
    settings.compass_x = 100;
    settings.compass_y = 60;
    redraw_map();
    const ScreenImage screen = machine();
    // All of it within the cleared rectangle (x - 16, y - 16)..(x + 24, y + 23), clear of the frame.
    const int inside = lit_pixels_in(screen, 84, 44, 124, 83);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(lit_pixels_in(screen, 1, 1, 300, 150), inside);
    EXPECT_EQ(compass_shown_x, 100);
    EXPECT_EQ(compass_shown_y, 60);
}

// Pixels of the rectangle x1..x2, y1..y2 that differ between two pictures.
int differing_pixels(const ScreenImage& a, const ScreenImage& b, int x1, int y1, int x2, int y2) {
    int differing = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) differing += a.color_at(x, y) != b.color_at(x, y);
    return differing;
}

// Over streets, the north arrow's and the scale bar's rectangles look as they do on an empty map.
TEST(DecorationsOverStreets, TheNorthArrowAndTheScaleBarClearWhatLiesUnderThem) {
    ViewMachine view;
    map_view.window = {5000, 5000, 6000, 6000};
    compute_view();
    const auto drawn = [&](bool over_streets) {
        clear_graphics_screen();
        if (over_streets)
            for (int y = 40; y <= 90; ++y) draw_line(1, y, 300, y, color_yellow, Clip::to_map);
        draw_north_arrow(100, 60);
        draw_scale_bar_box(150, 64, 50, "");
        return view.console.machine.pixels();
    };
    const ScreenImage empty = drawn(false), over = drawn(true);
    EXPECT_NE(over.color_at(140, 50), 0);
    EXPECT_EQ(differing_pixels(empty, over, 84, 44, 124, 83), 0);
    EXPECT_EQ(differing_pixels(empty, over, 150, 62, 200, 75), 0);
}

TEST(ScaleBar, AtRows3And21IsDrawnAtRows8And16) {
    ViewMachine view;
    draw_scale_bar_box(10, 3, 50, "");
    EXPECT_EQ(scale_bar_shown_y, 8);
    draw_scale_bar_box(10, 21, 50, "");
    EXPECT_EQ(scale_bar_shown_y, 16);
    draw_scale_bar_box(700, 500, 50, "");
    EXPECT_EQ(scale_bar_shown_x, 631);
    EXPECT_EQ(scale_bar_shown_y, 320);
}

TEST(ScaleBar, NoBarForALengthOfZero) {
    ViewMachine view;
    map_view.window = {5000, 5000, 6000, 6000};
    compute_view();
    mile_scale = 0.0;
    draw_scale_bar();
    EXPECT_EQ(lit_pixels_in(view.console.machine.pixels(), 0, 0, 639, 335), 0);
}

TEST(RoundToOneDigit, RoundsDownToOneSignificantDigit) {
    const std::pair<double, double> cases[] = {{1.0, 1.0},     {0.3, 0.3},       {0.999, 0.9},
                                               {47.0, 40.0},   {2640.0, 2000.0}, {0.0123, 0.01},
                                               {5280.0, 5000.0}};
    for (const auto& [value, rounded] : cases) EXPECT_NEAR(round_to_one_digit(value), rounded, 1e-12) << value;
}

// Grid columns in the middle row of the map on EGA, for views 4000 and 3999 units wide.
std::vector<int> grid_columns(const ScreenImage& screen) {
    std::vector<int> columns;
    for (int x = 1; x < 639; ++x)
        for (int y = 100; y < 103; ++y)
            if (screen.color_at(x, y) != 0) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST(Grid, EveryThousandUnitsFromAViewFourThousandWideElseEveryTwoHundred) {
    ViewMachine view;
    settings.grid_on = 1;
    settings.compass_on = 0;
    settings.scale_bar_on = 0;
    map_view.window = {5000, 5000, 9000, 9000};
    redraw_map();
    const ScreenImage screen = view.console.machine.pixels();
    const std::vector<int> coarse = grid_columns(screen);
    ASSERT_EQ(coarse.size(), 3u);  // 6000, 7000, 8000; 5000 lies on the edge
    for (const int x : coarse) {
        int pink = 0;
        for (int y = 1; y < 335; ++y) pink += screen.color_at(x, y) == color_pink;
        EXPECT_GT(pink, 100) << x;
    }

    map_view.window = {5000, 5000, 8999, 8999};
    redraw_map();
    EXPECT_EQ(grid_columns(view.console.machine.pixels()).size(), 19u);  // 5200 .. 8800
}

}  // namespace
