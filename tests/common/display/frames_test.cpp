// Rectangles: the three-pixel frame kept inside the map window, outlines, erased boxes and the map frame.
#include "common/display/frames.h"

#include <gtest/gtest.h>

#include "common/display/lines.h"
#include "display_fixture.h"

namespace {

PixelSet outline_pixels(int x1, int y1, int x2, int y2) {
    PixelSet outline;
    for (int x = x1; x <= x2; ++x) outline.insert({{x, y1}, {x, y2}});
    for (int y = y1; y <= y2; ++y) outline.insert({{x1, y}, {x2, y}});
    return outline;
}

// The corners become (0, 0) and (639, 335). Each side is colour 0 between two lines of colour 14, the outer line
// cut away; sides drawn later (top, left, bottom, right) paint over earlier ones where they cross.
int expected_frame_color(int x, int y) {
    constexpr int c = 14;
    if (x == 639) return 0;                    // the right side's middle line, drawn last
    if (x == 638) return c;                    // its inner line
    if (y == 335) return 0;                    // the bottom's middle line
    if (y == 334) return c;                    // its inner line, over the left side
    if (x == 0) return 0;                      // the left side's middle line, over the top
    if (x == 1) return c;                      // its inner line
    if (y == 1) return c;                      // the top's inner line
    return 0;                                  // the top's middle line and the inside
}

TEST(ClippedFrames, ABoxLargerThanTheMapHasItsSidesOnTheWindowsEdges) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    draw_clipped_frame(-10, -10, 10000, 10000, 14);
    const ScreenImage screen = machine.pixels();
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(screen.color_at(x, y), y > 335 ? 0 : expected_frame_color(x, y)) << x << "," << y;
}

using Frames = OnAdapter;
ON_ALL_THREE_ADAPTERS(Frames);

TEST_P(Frames, AFrameInsideTheMapIsThreePixelsWideWithADarkMiddle) {
    draw_clipped_frame(20, 30, 60, 80, color_yellow);
    const PixelSet lit = lit_pixels(machine_);
    EXPECT_TRUE(lit.contains({40, 29}) && lit.contains({40, 31}) && !lit.contains({40, 30}));
    EXPECT_TRUE(lit.contains({19, 50}) && lit.contains({21, 50}) && !lit.contains({20, 50}));
    EXPECT_TRUE(lit.contains({40, 79}) && lit.contains({40, 81}) && !lit.contains({40, 80}));
    EXPECT_TRUE(lit.contains({59, 50}) && lit.contains({61, 50}) && !lit.contains({60, 50}));
    for (const auto& [x, y] : lit) EXPECT_TRUE(x >= 19 && x <= 61 && y >= 29 && y <= 81) << x << "," << y;
}

TEST_P(Frames, AClippedOutlineMovesCornersOutsideTheWindowOnePixelInside) {
    draw_clipped_outline(-5, 10, 100, 1000, color_bright_white);
    EXPECT_EQ(lit_pixels(machine_), outline_pixels(1, 10, 100, map_clip_y2 - 1));
}

// Each corner belongs to two sides and is inverted twice. CGA inverts a horizontal line in pixel pairs, and of
// the pairs 15 to 17 outside whole bytes only the even pixels 30, 32 and 34.
TEST_P(Frames, AnInvertingOutlineLeavesItsCornersAsTheyWere) {
    draw_box_outline(30, 40, 35, 44, XOR_COLOR);
    PixelSet expected;
    if (GetParam() == Adapter::cga) {
        expected = {{32, 40}, {34, 40}, {32, 44}, {34, 44}, {30, 41}, {30, 42}, {30, 43}};
        for (int y = 40; y <= 44; ++y) expected.insert({35, y});
    } else {
        expected = outline_pixels(30, 40, 35, 44);
        for (const Pixel& corner : {Pixel{30, 40}, Pixel{35, 40}, Pixel{30, 44}, Pixel{35, 44}}) expected.erase(corner);
    }
    EXPECT_EQ(lit_pixels(machine_), expected);
}

TEST_P(Frames, AnErasedBoxGrowsByTheMarginOnEverySide) {
    for (int y = 0; y <= map_clip_y2; ++y) draw_line(0, y, map_clip_x2, y, color_bright_white, Clip::none);
    erase_rect_margin(20, 30, 10, 25, 2);
    const ScreenImage screen = machine_.pixels();
    for (int y = 0; y <= map_clip_y2; ++y)
        for (int x = 0; x <= map_clip_x2; ++x) {
            const bool erased = x >= 8 && x <= 22 && y >= 23 && y <= 32;
            ASSERT_EQ(screen.color_at(x, y) == 0, erased) << x << "," << y;
        }
}

TEST_P(Frames, TheMapFrameOutlinesTheMapArea) {
    draw_map_frame();
    struct Frame {
        int x2, y2, color;
    };
    const Frame frame = GetParam() == Adapter::cga   ? Frame{639, 191, 1}
                        : GetParam() == Adapter::ega ? Frame{639, 335, 8}
                                                     : Frame{719, 333, 1};
    EXPECT_EQ(lit_pixels(machine_), outline_pixels(0, 0, frame.x2, frame.y2));
    EXPECT_EQ(machine_.pixel(frame.x2, frame.y2), frame.color);
}

}  // namespace
