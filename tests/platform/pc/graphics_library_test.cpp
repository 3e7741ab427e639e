// The graphics library: modes, colours, lines with their style and clip region, single pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "machine_fixture.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"

namespace {

PixelSet line_pixels(ScriptedMachine& machine, int x1, int y1, int x2, int y2) {
    graphics_clear_screen();
    graphics_move_to(x1, y1);
    graphics_line_to(x2, y2);
    return lit_pixels(machine);
}

TEST(GraphicsModes, SetsTheThreeScreensAndTheStartUpModeAndNothingElse) {
    ScriptedMachine machine;
    const struct {
        int mode;
        VideoMode shown;
        int width, height;
    } cases[] = {{GRAPHICS_MODE_EGA, VideoMode::ega, 640, 350},
                 {GRAPHICS_MODE_CGA, VideoMode::cga, 640, 200},
                 {GRAPHICS_MODE_HERCULES, VideoMode::hercules, 720, 348},
                 {GRAPHICS_MODE_START_UP, VideoMode::start_up, 0, 0}};
    for (const auto& wanted : cases) {
        EXPECT_NE(graphics_set_video_mode(wanted.mode), 0) << wanted.mode;
        EXPECT_EQ(video_mode(), wanted.shown);
        const ScreenImage screen = machine.pixels();
        EXPECT_EQ(screen.width, wanted.width);
        EXPECT_EQ(screen.height, wanted.height);
    }
    EXPECT_EQ(graphics_set_video_mode(13), 0);
    EXPECT_EQ(video_mode(), VideoMode::start_up);
}

TEST(GraphicsModes, FailWithoutAWorkingDisplay) {
    ScriptedMachine machine({.display_works = false});
    for (const int mode : {GRAPHICS_MODE_EGA, GRAPHICS_MODE_CGA, GRAPHICS_MODE_HERCULES})
        EXPECT_EQ(graphics_set_video_mode(mode), 0) << mode;
    EXPECT_EQ(video_mode(), VideoMode::start_up);
    EXPECT_NE(graphics_set_video_mode(GRAPHICS_MODE_START_UP), 0);
}

TEST(GraphicsColors, AColourAboveTheLargestIsTheLargestAndThePreviousOneIsReturned) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0);
    EXPECT_EQ(graphics_color(), 15);  // a new mode draws in its largest colour
    EXPECT_EQ(graphics_set_color(4), 15);
    EXPECT_EQ(graphics_set_color(127), 4);
    EXPECT_EQ(graphics_color(), 15);
    EXPECT_EQ(graphics_set_color(-1), 15);
    EXPECT_EQ(graphics_color(), 15);
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_CGA), 0);
    graphics_set_color(3);
    EXPECT_EQ(graphics_color(), 1);
    graphics_set_color(0);
    EXPECT_EQ(graphics_color(), 0);
}

using GraphicsLines = MachineInMode;
ON_ALL_THREE_ADAPTERS(GraphicsLines);

// Each step goes one pixel along the longer axis and to the nearest pixel across it; a half goes away from the
// start. The pixels here are worked out by hand.
TEST_P(GraphicsLines, DrawBothEndsAndTheNearestPixelsBetween) {
    const struct {
        int x1, y1, x2, y2;
        PixelSet pixels;
    } cases[] = {
        {10, 10, 10, 10, {{10, 10}}},
        {7, 3, 8, 4, {{7, 3}, {8, 4}}},                                        // a pixel apart, across bytes
        {8, 2, 7, 3, {{8, 2}, {7, 3}}},
        {16, 9, 16, 8, {{16, 9}, {16, 8}}},
        {3, 4, 8, 4, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
        {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},        // y = 0, .4, .8, 1.2, 1.6, 2
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},        // steep: walked along y
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},                        // equal: walked along x
        {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},                                // the half at x 1 goes down
        {2, 1, 0, 0, {{2, 1}, {1, 0}, {0, 0}}},                                // ... and from this end, up
        {20, 5, 14, 8, {{20, 5}, {19, 6}, {18, 6}, {17, 7}, {16, 7}, {15, 8}, {14, 8}}},  // y = 5 + 0.5 k
    };
    for (const auto& line : cases)
        EXPECT_EQ(line_pixels(machine_, line.x1, line.y1, line.x2, line.y2), line.pixels)
            << line.x1 << "," << line.y1 << " to " << line.x2 << "," << line.y2;
}

TEST_P(GraphicsLines, StartEachLineAtTheMostSignificantBitOfTheStyle) {
    graphics_set_line_style(0xAAAA);
    PixelSet every_other;
    for (int x = 0; x <= 20; x += 2) every_other.insert({x, 3});
    EXPECT_EQ(line_pixels(machine_, 0, 3, 20, 3), every_other);

    graphics_set_line_style(0xC000);
    graphics_clear_screen();
    graphics_move_to(0, 0);
    graphics_line_to(2, 0);  // pixels 0 and 1 of the mask: x 0, 1
    graphics_line_to(6, 0);  // starts again at the mask's first bit: x 2, 3
    EXPECT_EQ(lit_pixels(machine_), (PixelSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_P(GraphicsLines, DrawNothingOutsideTheClipRegionGivenInAnyOrder) {
    graphics_set_clip_region(20, 12, 10, 10);
    PixelSet inside;
    for (int x = 10; x <= 20; ++x) inside.insert({x, 11});
    EXPECT_EQ(line_pixels(machine_, 0, 11, 100, 11), inside);
    EXPECT_EQ(line_pixels(machine_, 0, 13, 100, 13), PixelSet{});
    graphics_set_clip_region(-50, -50, -1, 500);  // entirely left of the screen
    EXPECT_EQ(line_pixels(machine_, 0, 0, 300, 300), PixelSet{});
}

// Far ends, as a zoomed-in street gives them: only the part on the screen is drawn, and it is the diagonal.
TEST_P(GraphicsLines, DrawOnlyTheScreensPartOfALineWithWildEnds) {
    const ScreenGeometry geometry = screen_geometry();
    PixelSet diagonal;
    for (int i = 0; i < std::min(geometry.width, geometry.height); ++i) diagonal.insert({i, i});
    EXPECT_EQ(line_pixels(machine_, -32768, -32768, 32767, 32767), diagonal);
    EXPECT_EQ(line_pixels(machine_, -2000000000, 5, 2000000000, 5).size(), static_cast<std::size_t>(geometry.width));
}

// A clipped line is the whole line less what lies outside: the same pixels, found by a walk that skips ahead.
TEST_P(GraphicsLines, ClippedLinesAreTheWholeLinesLessWhatLiesOutside) {
    const ScreenGeometry geometry = screen_geometry();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> any_x(-100, geometry.width + 100), any_y(-100, geometry.height + 100);
    for (int round = 0; round < 300; ++round) {
        const int x1 = any_x(random), y1 = any_y(random), x2 = any_x(random), y2 = any_y(random);
        const int cx1 = any_x(random), cy1 = any_y(random), cx2 = any_x(random), cy2 = any_y(random);
        graphics_set_clip_region(0, 0, geometry.width - 1, geometry.height - 1);
        const PixelSet whole = line_pixels(machine_, x1, y1, x2, y2);
        graphics_set_clip_region(cx1, cy1, cx2, cy2);
        PixelSet expected;
        for (const Pixel& pixel : whole)
            if (pixel.first >= std::min(cx1, cx2) && pixel.first <= std::max(cx1, cx2) &&
                pixel.second >= std::min(cy1, cy2) && pixel.second <= std::max(cy1, cy2))
                expected.insert(pixel);
        ASSERT_EQ(line_pixels(machine_, x1, y1, x2, y2), expected)
            << x1 << "," << y1 << " to " << x2 << "," << y2 << " clipped to " << cx1 << "," << cy1 << " " << cx2
            << "," << cy2;
    }
}

// Brute force on the geometry: one pixel per step of the longer axis, never more than half a pixel off the
// true line across it.
TEST_P(GraphicsLines, StayWithinHalfAPixelOfTheTrueLine) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(0, 199);
    for (int round = 0; round < 200; ++round) {
        const int x1 = coordinate(random), y1 = coordinate(random), x2 = coordinate(random), y2 = coordinate(random);
        const PixelSet pixels = line_pixels(machine_, x1, y1, x2, y2);
        const bool x_major = std::abs(x2 - x1) >= std::abs(y2 - y1);
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(steps + 1));
        for (const auto& [x, y] : pixels) {
            const double across = x_major ? (x2 == x1 ? y1 : y1 + double(y2 - y1) * (x - x1) / (x2 - x1))
                                          : x1 + double(x2 - x1) * (y - y1) / (y2 - y1);
            ASSERT_LE(std::abs((x_major ? y : x) - across), 0.5) << x1 << "," << y1 << " to " << x2 << "," << y2;
        }
        ASSERT_TRUE(pixels.contains({x1, y1}) && pixels.contains({x2, y2}));
    }
}

TEST_P(GraphicsLines, DrawInTheDrawingColourAndGoOnFromWhereTheyEnded) {
    const int color = screen_geometry().largest_color == 15 ? 9 : 1;
    graphics_set_color(color);
    graphics_move_to(5, 5);
    graphics_line_to(7, 5);
    graphics_line_to(7, 7);
    EXPECT_EQ(lit_pixels(machine_), (PixelSet{{5, 5}, {6, 5}, {7, 5}, {7, 6}, {7, 7}}));
    EXPECT_EQ(machine_.pixel(7, 6), color);
    graphics_set_color(0);
    graphics_move_to(0, 5);
    graphics_line_to(100, 5);
    EXPECT_EQ(lit_pixels(machine_), (PixelSet{{7, 6}, {7, 7}}));
}

using GraphicsPixels = MachineInMode;
ON_ALL_THREE_ADAPTERS(GraphicsPixels);

TEST_P(GraphicsPixels, SetAndGetInsideTheClipRegionAndGiveMinusOneOutside) {
    graphics_set_clip_region(10, 10, 20, 20);
    graphics_set_color(1);
    EXPECT_EQ(graphics_set_pixel(15, 15), 0);
    EXPECT_EQ(graphics_get_pixel(15, 15), 1);
    graphics_set_color(0);
    EXPECT_EQ(graphics_set_pixel(15, 15), 1);
    EXPECT_EQ(graphics_get_pixel(15, 15), 0);
    graphics_set_color(1);
    for (const Pixel& outside : {Pixel{9, 15}, Pixel{21, 15}, Pixel{15, 9}, Pixel{15, 21}, Pixel{-1, -1}, Pixel{32767, 0}}) {
        EXPECT_EQ(graphics_set_pixel(outside.first, outside.second), OUTSIDE_CLIP_REGION);
        EXPECT_EQ(graphics_get_pixel(outside.first, outside.second), OUTSIDE_CLIP_REGION);
    }
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

TEST_P(GraphicsPixels, ClearTheWholeScreenWhateverTheClipRegion) {
    const ScreenGeometry geometry = screen_geometry();
    graphics_move_to(0, 0);
    graphics_line_to(geometry.width - 1, geometry.height - 1);
    graphics_set_clip_region(0, 0, 5, 5);
    graphics_clear_screen();
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

// The bytes, as the layout of each adapter places them (worked out by hand).
TEST(GraphicsMemory, ALineLandsInTheBytesOfTheAdaptersLayout) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_CGA), 0);
    graphics_move_to(8, 3);
    graphics_line_to(15, 3);
    EXPECT_EQ(read_memory_byte(0xBA00, 80 + 1), 0xFF);

    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_HERCULES), 0);
    graphics_move_to(4, 6);
    graphics_line_to(11, 6);
    EXPECT_EQ(read_memory_byte(0xB000, 0x4000 + 90), 0x0F);
    EXPECT_EQ(read_memory_byte(0xB000, 0x4000 + 91), 0xF0);

    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_EGA), 0);
    graphics_set_color(6);
    graphics_move_to(0, 2);
    graphics_line_to(3, 2);
    port_out(PORT_GRAPHICS_INDEX, 4);  // read map select: plane 1 (colour 6 is planes 1 and 2)
    port_out(PORT_GRAPHICS_DATA, 1);
    EXPECT_EQ(read_memory_byte(0xA000, 160), 0xF0);
}

}  // namespace
