// Circles and discs, railroads with their ties, one-way arrows and the address marker.
#include "common/display/map_symbols.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "common/display/circles.h"
#include "common/display/lines.h"
#include "common/display/map_transform.h"
#include "display_fixture.h"

namespace {

using Circles = OnAdapter;
ON_ALL_THREE_ADAPTERS(Circles);

// x is stretched by 5/4 (5/2 on CGA) to make up for the taller pixels.
double x_stretch() { return adapter_is_cga() ? 2.5 : 1.25; }

TEST_P(Circles, OfRadiusZeroDrawNothing) {
    draw_circle(100, 100, 0, color_bright_white, CircleFill::outline);
    draw_circle(100, 100, 0, color_bright_white, CircleFill::filled);
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

// Radius 10 is 20 half pixels: 50 half pixels across each way on CGA (25 pixels), 25 elsewhere (from 13
// pixels left to 12 right, as the halving rounds down); 10 pixels up and down.
TEST_P(Circles, SpanTheirStretchedRadiusAcrossAndTheirRadiusDown) {
    draw_circle(300, 100, 10, color_bright_white, CircleFill::outline);
    int left = 1000, right = 0, top = 1000, bottom = 0;
    for (const auto& [x, y] : lit_pixels(machine_))
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_EQ(left, adapter_is_cga() ? 275 : 287);
    EXPECT_EQ(right, adapter_is_cga() ? 325 : 312);
    EXPECT_EQ(top, 90);
    EXPECT_EQ(bottom, 110);
}

TEST_P(Circles, AreRoundOnTheScreenOnceThePixelsAspectIsTakenIn) {
    draw_circle(300, 100, 40, color_bright_white, CircleFill::outline);
    const PixelSet outline = lit_pixels(machine_);
    EXPECT_GT(outline.size(), 100u);
    for (const auto& [x, y] : outline) {
        const double shown = std::hypot((x - 300) / x_stretch(), y - 100.0);  // in pixel rows
        EXPECT_NEAR(shown, 40.0, 1.0) << x << "," << y;
    }
}

TEST_P(Circles, FilledAreDiscsWithinTheirOutline) {
    draw_circle(300, 100, 30, color_bright_white, CircleFill::filled);
    const PixelSet disc = lit_pixels(machine_);
    for (const auto& [x, y] : disc) EXPECT_LE(std::hypot((x - 300) / x_stretch(), y - 100.0), 31.0) << x << "," << y;
    for (int x = 300 - static_cast<int>(29 * x_stretch()); x <= 300 + static_cast<int>(29 * x_stretch()); ++x)
        EXPECT_TRUE(disc.contains({x, 100})) << x;
    for (int y = 71; y <= 129; ++y) EXPECT_TRUE(disc.contains({300, y})) << y;
}

TEST_P(Circles, InvertedTwiceLeaveTheScreenAsItWas) {
    draw_line(250, 60, 350, 140, color_bright_white, Clip::none);
    const ScreenImage before = machine_.pixels();
    draw_circle(300, 100, 25, XOR_COLOR, CircleFill::outline);
    EXPECT_FALSE(changed_pixels(before, machine_.pixels()).empty());
    draw_circle(300, 100, 25, XOR_COLOR, CircleFill::outline);
    EXPECT_TRUE(changed_pixels(before, machine_.pixels()).empty());
}

TEST(FarCircles, CostLittleAndDrawOnlyWhatMeetsTheScreen) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    const auto start = std::chrono::steady_clock::now();
    draw_circle(-3'000'000, 100, 1'000'000, color_bright_white, CircleFill::outline);  // wholly off the screen
    draw_circle(100, 100, MAX_CIRCLE_RADIUS + 1, color_bright_white, CircleFill::filled);
    EXPECT_TRUE(lit_pixels(machine).empty());
    draw_circle(-100'000 + 300, 100, 80'000, color_bright_white, CircleFill::outline);  // its right side crosses
    EXPECT_FALSE(lit_pixels(machine).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

using Railroads = OnAdapter;
ON_ALL_THREE_ADAPTERS(Railroads);

// Ties stand where the coordinate along the rail is a multiple of 8, three pixels to either side.
TEST_P(Railroads, HaveATieAcrossTheRailEveryEightPixels) {
    draw_railroad_line(100, 50, 140, 50, color_bright_white, Clip::to_map);
    draw_railroad_line(200, 20, 200, 60, color_bright_white, Clip::to_map);
    PixelSet expected;
    for (int x = 100; x <= 140; ++x) expected.insert({x, 50});
    for (int x = 104; x <= 136; x += 8)
        for (int y = 47; y <= 53; ++y) expected.insert({x, y});
    for (int y = 20; y <= 60; ++y) expected.insert({200, y});
    for (int y = 24; y <= 56; y += 8)
        for (int x = 197; x <= 203; ++x) expected.insert({x, y});
    EXPECT_EQ(lit_pixels(machine_), expected);
}

TEST_P(Railroads, OutsideTheMapDrawNothingWhenClipped) {
    draw_railroad_line(10, map_clip_y2 + 3, 300, map_clip_y2 + 3, color_bright_white, Clip::to_map);
    EXPECT_TRUE(lit_pixels(machine_).empty());
}


// A vertical segment drawn upward has slope -16000, nearly -90 degrees: the point 0.3 of the way, (100, 170),
// moves by (-6, 6) turned, to (105, 176), and the arrow runs 20 pixels up from there with its head at the top:
// head points (14, +-2) turned land on (107, 162) and (103, 161).
TEST(OnewayArrows, OnAVerticalSegmentDrawnUpwardPointUp) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    const PixelSet expected =
        library_strokes(machine, {{105, 176, 105, 156}, {105, 156, 107, 162}, {107, 162, 103, 161}, {103, 161, 105, 156}});
    place_oneway_arrow(100, 200, 100, 100, ArrowDirection::forward, 15);
    EXPECT_EQ(lit_pixels(machine), expected);
}

// A horizontal segment: slope 0, the point (130, 50) moves to (124, 56); the arrow runs to the right.
TEST(OnewayArrows, PointTheWayTrafficGoes) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    const PixelSet to_the_right =
        library_strokes(machine, {{124, 56, 144, 56}, {144, 56, 138, 58}, {138, 58, 138, 54}, {138, 54, 144, 56}});
    const PixelSet to_the_left =
        library_strokes(machine, {{144, 56, 124, 56}, {124, 56, 130, 58}, {130, 58, 130, 54}, {130, 54, 124, 56}});
    place_oneway_arrow(100, 50, 200, 50, ArrowDirection::forward, 15);
    EXPECT_EQ(lit_pixels(machine), to_the_right);
    graphics_clear_screen();
    place_oneway_arrow(100, 50, 200, 50, ArrowDirection::backward, 15);
    EXPECT_EQ(lit_pixels(machine), to_the_left);

    // The same from map points, one pixel a map unit: A to B goes right, B to A left, two-way has none.
    map_view = {{1000, 1000, 1640, 1350}, 65536, 65536};
    graphics_clear_screen();
    draw_oneway_arrow({1100, 1050}, {1200, 1050}, TRAFFIC_A_TO_B, ArrowLength::longer_than_40_pixels);
    EXPECT_EQ(pixels_not_of_color(machine.pixels(), 0), to_the_right);
    EXPECT_EQ(machine.pixels().color_at(124, 56), color_pink);
    graphics_clear_screen();
    draw_oneway_arrow({1100, 1050}, {1200, 1050}, TRAFFIC_B_TO_A, ArrowLength::any);
    EXPECT_EQ(lit_pixels(machine), to_the_left);
    graphics_clear_screen();
    draw_oneway_arrow({1100, 1050}, {1200, 1050}, 0, ArrowLength::any);
    draw_oneway_arrow({1100, 1050}, {1200, 1050}, 3, ArrowLength::any);
    EXPECT_TRUE(lit_pixels(machine).empty());
}

TEST(OnewayArrows, ShortSegmentsGetNoneWhenTheLengthIsTested) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = {{1000, 1000, 1640, 1350}, 65536, 65536};
    draw_oneway_arrow({1100, 1050}, {1124, 1082}, TRAFFIC_A_TO_B, ArrowLength::longer_than_40_pixels);  // 40 exactly
    EXPECT_TRUE(lit_pixels(machine).empty());
    draw_oneway_arrow({1100, 1050}, {1124, 1083}, TRAFFIC_A_TO_B, ArrowLength::longer_than_40_pixels);
    EXPECT_FALSE(lit_pixels(machine).empty());
    graphics_clear_screen();
    draw_oneway_arrow({1100, 1050}, {1110, 1050}, TRAFFIC_A_TO_B, ArrowLength::any);
    EXPECT_FALSE(lit_pixels(machine).empty());
}

// Ten pixels a map unit. A view 30 units high puts the marker 1 unit beside the street (0.6 is raised to 1):
// right of the eastward street (1000, 1000)-(1100, 1000) is south, so the cross stands at (1050, 1001), pixel
// (500, 10).
class AddressMarkers : public ::testing::Test {
protected:
    void SetUp() override {
        start_display(Adapter::ega);
        map_view = {{1000, 1000, 1060, 1030}, 10 * 65536, 10 * 65536};
    }
    ScriptedMachine machine_;
};

TEST_F(AddressMarkers, PutTheCursorTwoUnitsBesideTheStreetOnItsSide) {
    EXPECT_EQ(draw_address_marker(MarkerDrawing::cursor_only, {1000, 1000}, {1100, 1000}, {1050, 1000}, "RIGHT", "", 30),
              (Point{1050, 1002}));
    EXPECT_EQ(draw_address_marker(MarkerDrawing::cursor_only, {1000, 1000}, {1100, 1000}, {1050, 1000}, "LEFT", "", 30),
              (Point{1050, 998}));
    // A vertical street running south: its right is west.
    EXPECT_EQ(draw_address_marker(MarkerDrawing::cursor_only, {1000, 1000}, {1000, 1100}, {1000, 1050}, "R", "", 30),
              (Point{998, 1050}));
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

TEST_F(AddressMarkers, DrawnTwiceRemoveTheCrossButNotTheLabel) {
    draw_address_marker(MarkerDrawing::draw, {1000, 1000}, {1100, 1000}, {1050, 1000}, "RIGHT", "", 30);
    PixelSet cross;
    for (int i = -2; i <= 2; ++i) cross.insert({{500 + i, 10}, {500, 10 + i}});
    cross.erase({500, 10});  // on both arms, inverted twice
    EXPECT_EQ(lit_pixels(machine_), cross);

    draw_address_marker(MarkerDrawing::draw, {1000, 1000}, {1100, 1000}, {1050, 1000}, "RIGHT", "", 30);
    EXPECT_TRUE(lit_pixels(machine_).empty());

    draw_address_marker(MarkerDrawing::draw, {1000, 1000}, {1100, 1000}, {1050, 1000}, "RIGHT", "I", 30);
    draw_address_marker(MarkerDrawing::draw, {1000, 1000}, {1100, 1000}, {1050, 1000}, "RIGHT", "I", 30);
    PixelSet label;
    for (int y = 18; y <= 24; ++y) label.insert({512, y});  // an I in the cell at (508, 18)
    EXPECT_EQ(lit_pixels(machine_), label);
    EXPECT_EQ(machine_.pixels().color_at(512, 18), color_light_green);
}

TEST_F(AddressMarkers, OnASegmentOfOnePointHaveNoCross) {
    draw_address_marker(MarkerDrawing::draw, {1050, 1000}, {1050, 1000}, {1050, 1000}, "RIGHT", "", 30);
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

}  // namespace
