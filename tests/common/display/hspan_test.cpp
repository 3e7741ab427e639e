// Horizontal spans: whole video bytes written directly, the pixels at the edges one by one, each adapter's own
// way of inverting, and spans that reach past the screen.
#include "common/display/hspan.h"

#include <gtest/gtest.h>

#include "common/display/ega_registers.h"
#include "platform/pc/ega.h"
#include "display_fixture.h"

namespace {

PixelSet row_pixels(int y, int x1, int x2) {
    PixelSet row;
    for (int x = x1; x <= x2; ++x) row.insert({x, y});
    return row;
}

// Row 60 holds every colour in turn, so that each pixel tells how it changed.
void paint_colour_row() {
    for (int x = 0; x < 640; ++x) {
        graphics_set_color(x % 16);
        graphics_set_pixel(x, 60);
    }
}

TEST(EgaSpans, InvertingTurnsWholeBytesIntoCXor8AndTheEdgesIntoCXor15) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    paint_colour_row();
    draw_hspan(42, 5, 60, XOR_COLOR);
    const ScreenImage screen = machine.pixels();
    for (int x = 0; x < 640; ++x) {
        int expected = x % 16;
        if ((x >= 5 && x <= 7) || (x >= 40 && x <= 42)) expected ^= 15;
        if (x >= 8 && x <= 39) expected ^= 8;
        EXPECT_EQ(screen.color_at(x, 60), expected) << x;
    }
    draw_hspan(5, 42, 60, XOR_COLOR);
    const ScreenImage again = machine.pixels();
    for (int x = 0; x < 640; ++x) EXPECT_EQ(again.color_at(x, 60), x % 16) << x;
}

TEST(EgaSpans, ARealColourPaintsEveryPixelAndLeavesWriteMode2UntilTheReset) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    paint_colour_row();
    draw_hspan(5, 42, 60, 4);
    const ScreenImage screen = machine.pixels();
    for (int x = 0; x < 640; ++x) EXPECT_EQ(screen.color_at(x, 60), x >= 5 && x <= 42 ? 4 : x % 16) << x;
    EXPECT_EQ(ega_graphics_register(static_cast<std::uint8_t>(EgaGraphicsRegister::mode)), 2);
    ega_reset_write_mode();
    EXPECT_EQ(ega_graphics_register(static_cast<std::uint8_t>(EgaGraphicsRegister::mode)), 0);
    EXPECT_EQ(ega_graphics_register(static_cast<std::uint8_t>(EgaGraphicsRegister::bit_mask)), 0xFF);
    EXPECT_EQ(ega_sequencer_register(static_cast<std::uint8_t>(EgaSequencerRegister::map_mask)), 0x0F);
}

// CGA takes the span in pixel pairs: a pair outside the whole bytes inverts only its even pixel.
TEST(CgaSpans, InvertThePairsEvenPixelsOutsideTheWholeBytes) {
    ScriptedMachine machine;
    start_display(Adapter::cga);
    draw_hspan(10, 11, 50, XOR_COLOR);
    EXPECT_EQ(lit_pixels(machine), (PixelSet{{10, 50}}));
    draw_hspan(10, 11, 50, XOR_COLOR);
    draw_hspan(10, 40, 50, XOR_COLOR);
    PixelSet expected = row_pixels(50, 16, 39);  // bytes 2 to 4
    for (const int x : {10, 12, 14, 40}) expected.insert({x, 50});
    EXPECT_EQ(lit_pixels(machine), expected);
    draw_hspan(10, 40, 50, XOR_COLOR);
    EXPECT_TRUE(lit_pixels(machine).empty());
}

TEST(HerculesSpans, InvertEveryPixelFromEndToEnd) {
    ScriptedMachine machine;
    start_display(Adapter::hercules);
    draw_hspan(5, 40, 77, XOR_COLOR);
    EXPECT_EQ(lit_pixels(machine), row_pixels(77, 5, 40));
    draw_hspan(40, 5, 77, XOR_COLOR);
    EXPECT_TRUE(lit_pixels(machine).empty());
}

using SpansOffTheScreen = OnAdapter;
ON_ALL_THREE_ADAPTERS(SpansOffTheScreen);

// Past the right edge a span would run into the next row, below the screen into the saved page.
TEST_P(SpansOffTheScreen, AreCutToTheScreen) {
    const int width = adapter_screen_width();
    const int height = adapter_screen_height();
    draw_hspan(600, 5000, 100, XOR_COLOR);
    draw_hspan(-1000000, -1, 120, XOR_COLOR);
    draw_hspan(0, width - 1, -1, XOR_COLOR);
    draw_hspan(0, width - 1, height, XOR_COLOR);
    draw_hspan(0, width - 1, 1 << 20, XOR_COLOR);
    EXPECT_EQ(lit_pixels(machine_), row_pixels(100, 600, width - 1));
}

TEST_P(SpansOffTheScreen, StartingLeftOfTheScreenStartAtItsEdge) {
    draw_hspan(-50, 20, 100, XOR_COLOR);
    // CGA: pairs 0 to 10, of which 8 to 10 do not fill byte 2.
    PixelSet expected = row_pixels(100, 0, 15);
    const PixelSet rest = GetParam() == Adapter::cga ? PixelSet{{16, 100}, {18, 100}, {20, 100}} : row_pixels(100, 16, 20);
    expected.insert(rest.begin(), rest.end());
    EXPECT_EQ(lit_pixels(machine_), expected);
}

}  // namespace
