// Lines: the fixed-point walk of inverting lines, real colours through the graphics library, the map clip,
// half-pixel and dotted lines, wide lines, and streets far off a zoomed-in view that must not streak across it.
#include "common/display/lines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/display/map_transform.h"
#include "display_fixture.h"

namespace {

using Lines = OnAdapter;
ON_ALL_THREE_ADAPTERS(Lines);

PixelSet inverting_line(const ScriptedMachine& machine, int x1, int y1, int x2, int y2) {
    graphics_clear_screen();
    draw_line(x1, y1, x2, y2, XOR_COLOR, Clip::none);
    return lit_pixels(machine);
}

// The walk worked by hand: each step adds trunc(minor / major x 2000) and moves across at +-2000. It starts
// at the smaller end on the major axis, and its truncated step may leave the far end's minor coordinate unmet.
TEST_P(Lines, AnInvertingLineFollowsTheFixedPointWalk) {
    const struct {
        int x1, y1, x2, y2;
        PixelSet pixels;
    } cases[] = {
        {10, 10, 10, 10, {{10, 10}}},
        {10, 10, 14, 12, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},  // step 1000
        {14, 12, 10, 10, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},  // the same from the other end
        {10, 12, 14, 10, {{10, 12}, {11, 12}, {12, 11}, {13, 11}, {14, 10}}},  // step -1000
        {10, 10, 13, 11, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},            // 3 x 666 = 1998 never moves
        {10, 10, 13, 13, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},            // equal: along x, step 2000
        {10, 13, 13, 10, {{10, 13}, {11, 12}, {12, 11}, {13, 10}}},
        {20, 20, 21, 24, {{20, 20}, {20, 21}, {20, 22}, {20, 23}, {21, 24}}},  // steep: along y, step 500
        {20, 30, 20, 33, {{20, 30}, {20, 31}, {20, 32}, {20, 33}}},
    };
    for (const auto& line : cases)
        EXPECT_EQ(inverting_line(machine_, line.x1, line.y1, line.x2, line.y2), line.pixels)
            << line.x1 << "," << line.y1 << " - " << line.x2 << "," << line.y2;
}

TEST_P(Lines, ARealColourLineIsTheGraphicsLibrarysLineWithBothEnds) {
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {{10, 10, 14, 12}, {10, 10, 13, 11}, {30, 5, 2, 100}, {7, 7, 7, 7}, {0, 150, 300, 150}};
    for (const auto& line : cases) {
        graphics_clear_screen();
        graphics_set_color(lit_color());
        graphics_move_to(line.x1, line.y1);
        graphics_line_to(line.x2, line.y2);
        const PixelSet library = lit_pixels(machine_);
        graphics_clear_screen();
        draw_line(line.x1, line.y1, line.x2, line.y2, color_bright_white, Clip::to_map);
        EXPECT_EQ(lit_pixels(machine_), library) << line.x1 << "," << line.y1 << " - " << line.x2 << "," << line.y2;
        EXPECT_TRUE(library.contains({line.x1, line.y1}) && library.contains({line.x2, line.y2}));
    }
}

TEST_P(Lines, AnInvertingLineDrawnTwiceLeavesTheScreenAsItWas) {
    for (int y = 0; y < 190; y += 3) draw_line(0, y, 639 - y, y + 40, y % 16, Clip::none);  // some picture
    const ScreenImage before = machine_.pixels();
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {{3, 4, 600, 170}, {100, 5, 101, 180}, {0, 77, 639, 77}, {17, 60, 44, 60}, {50, 50, 50, 50}, {639, 0, 0, 189}};
    for (const auto& line : cases) {
        draw_line(line.x1, line.y1, line.x2, line.y2, XOR_COLOR, Clip::to_map);
        EXPECT_FALSE(changed_pixels(before, machine_.pixels()).empty());
        draw_line(line.x1, line.y1, line.x2, line.y2, XOR_COLOR, Clip::to_map);
        EXPECT_TRUE(changed_pixels(before, machine_.pixels()).empty()) << line.x1 << "," << line.y1;
    }
}

TEST_P(Lines, TheMapClipKeepsEveryPixelInsideTheMapWindow) {
    const int width = adapter_screen_width();
    draw_line(-50, 100, 900, 100, color_bright_white, Clip::to_map);
    draw_line(10, -20, 10, 400, XOR_COLOR, Clip::to_map);
    PixelSet expected;
    for (int x = 0; x < width; ++x) expected.insert({x, 100});
    for (int y = 0; y <= map_clip_y2; ++y) expected.insert({10, y});
    expected.erase({10, 100});  // inverted back
    EXPECT_EQ(lit_pixels(machine_), expected);
}

// Without the clip a line reaches the message line, except on EGA, whose graphics library keeps to the map
// area once the colours are set.
TEST_P(Lines, WithoutTheClipALineMayLeaveTheMapArea) {
    draw_line(10, -20, 10, 400, color_bright_white, Clip::none);
    const int last_row = GetParam() == Adapter::cga ? 199 : GetParam() == Adapter::hercules ? 347 : 335;
    PixelSet expected;
    for (int y = 0; y <= last_row; ++y) expected.insert({10, y});
    EXPECT_EQ(lit_pixels(machine_), expected);
}

TEST_P(Lines, AHalfPixelLineHalvesItsEndsAndDrawsNothingWhenTheyMeet) {
    draw_line_half(21, 21, 20, 20, color_bright_white, Clip::to_map);
    EXPECT_TRUE(lit_pixels(machine_).empty());
    draw_line_half(20, 41, 41, 41, color_bright_white, Clip::to_map);  // (10, 20) - (20, 20)
    draw_line_half(-3, 61, 3, 61, color_bright_white, Clip::to_map);   // (-2, 30) - (1, 30)
    PixelSet expected;
    for (int x = 10; x <= 20; ++x) expected.insert({x, 20});
    for (int x = 0; x <= 1; ++x) expected.insert({x, 30});
    EXPECT_EQ(lit_pixels(machine_), expected);
}

// k = trunc(slope x 256), and the minor coordinate is measured from (x1, y1), shifting arithmetically.
TEST_P(Lines, ADottedLinePlotsEveryNthPixelMeasuredFromItsFirstEnd) {
    const struct {
        int x1, y1, x2, y2, step;
        PixelSet pixels;
    } cases[] = {
        {10, 20, 30, 25, 5, {{10, 20}, {15, 21}, {20, 22}, {25, 23}, {30, 25}}},  // k 64
        {10, 20, 13, 21, 1, {{10, 20}, {11, 20}, {12, 20}, {13, 20}}},            // k 85, from the left end
        {13, 21, 10, 20, 1, {{10, 20}, {11, 20}, {12, 20}, {13, 21}}},            // from the right end
        {40, 40, 41, 48, 4, {{40, 40}, {40, 44}, {41, 48}}},                      // along y, k 32
        {50, 50, 50, 50, 3, {{50, 50}}},
    };
    for (const auto& line : cases) {
        graphics_clear_screen();
        draw_dotted_line(line.x1, line.y1, line.x2, line.y2, color_bright_white, line.step, Clip::to_map);
        EXPECT_EQ(lit_pixels(machine_), line.pixels) << line.x1 << "," << line.y1 << " step " << line.step;
    }
}

TEST(WideLines, WidenAcrossTheirLongerAxisWithAColourForEachOffset) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    draw_line3(10, 50, 20, 52, 1, 2, 3, Clip::to_map);     // wider than high: rows
    draw_line4(100, 50, 103, 60, 4, 5, 6, 7, Clip::to_map);  // columns
    draw_line2_colors(200, 50, 204, 54, 8, 9, Clip::to_map);  // |dx| = |dy|: columns
    const ScreenImage screen = machine.pixels();
    EXPECT_EQ(screen.color_at(10, 49), 1);
    EXPECT_EQ(screen.color_at(10, 50), 2);
    EXPECT_EQ(screen.color_at(10, 51), 3);
    EXPECT_EQ(screen.color_at(20, 53), 3);
    EXPECT_EQ(screen.color_at(98, 50), 4);
    EXPECT_EQ(screen.color_at(99, 50), 5);
    EXPECT_EQ(screen.color_at(100, 50), 6);
    EXPECT_EQ(screen.color_at(101, 50), 7);
    EXPECT_EQ(screen.color_at(102, 50), 0);
    EXPECT_EQ(screen.color_at(199, 50), 8);
    EXPECT_EQ(screen.color_at(200, 50), 9);
    EXPECT_EQ(screen.color_at(203, 54), 8);
    EXPECT_EQ(screen.color_at(204, 54), 9);
}

// A view ten units wide at 20000: the street from inside the view to a point 500 units east runs off to the
// right. Converted in 32 bits, that end would wrap to x -30641 and the street streak left across the screen.
constexpr MapView ZOOMED_VIEW{{20000, 20000, 20010, 20006}, 4573866, 3659093};

TEST(ZoomedInStreets, AStreetToAFarPointRunsOffTheScreenAlongItsTrueLine) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = ZOOMED_VIEW;
    const ScreenPoint a = map_to_screen({20005, 20003});  // (348, 167)
    const ScreenPoint b = map_to_screen({20500, 20010});  // (34895, 558)
    for (const int color : {color_bright_white, XOR_COLOR}) {
        graphics_clear_screen();
        draw_line(a.x, a.y, b.x, b.y, color, Clip::to_map);
        const PixelSet lit = lit_pixels(machine);
        EXPECT_EQ(lit.size(), 639u - 348u + 1u);
        for (const auto& [x, y] : lit) {
            EXPECT_GE(x, 348);
            const double true_y = 167.0 + (x - 348) * (558.0 - 167.0) / (34895.0 - 348.0);
            // The library rounds to the nearest pixel; the walk moves across only at whole steps, and late.
            EXPECT_LE(std::fabs(y - true_y), 1.5) << x << "," << y << " colour " << color;
        }
    }
}

// 940 and 943 units east lie 65604 and 65813 pixels off; their 32-bit wraps would be pixels 68 and 277.
TEST(ZoomedInStreets, AStreetWhollyOffTheScreenDrawsNothing) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    map_view = ZOOMED_VIEW;
    const ScreenPoint a = map_to_screen({20940, 20003});
    const ScreenPoint b = map_to_screen({20943, 20003});
    draw_line(a.x, a.y, b.x, b.y, color_bright_white, Clip::to_map);
    draw_line(a.x, a.y, b.x, b.y, XOR_COLOR, Clip::none);
    draw_line2(a.x, a.y, b.x, b.y, color_bright_white, Clip::none);
    draw_dotted_line(a.x, a.y, b.x, b.y, color_bright_white, 2, Clip::none);
    EXPECT_TRUE(lit_pixels(machine).empty());
}

TEST(ZoomedInStreets, AnUnclippedLineBeyond16BitsIsCutAndStillMeetsTheScreenOnItsTrueLine) {
    ScriptedMachine machine;
    start_display(Adapter::hercules);
    const ScreenCoord far = ScreenCoord{1} << 34;
    draw_line(-far, 100, far, 100, XOR_COLOR, Clip::none);  // a horizontal span
    draw_line(300, -far, 300, far, color_bright_white, Clip::none);
    PixelSet expected;
    for (int x = 0; x < 720; ++x) expected.insert({x, 100});
    for (int y = 0; y < 348; ++y) expected.insert({300, y});  // (300, 100) painted over the inverted row
    EXPECT_EQ(lit_pixels(machine), expected);
}

}  // namespace
