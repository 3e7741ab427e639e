// Raster bits, the EGA page copy and eight screen pixels read as one byte, on and beyond the screen's edges.
#include "common/display/raster_helpers.h"

#include <gtest/gtest.h>

#include "common/display/ega_registers.h"
#include "common/display/lines.h"
#include "common/display/map_text.h"
#include "platform/pc/memory.h"
#include "display_fixture.h"

namespace {

// Bit 0 is the lowest. A5 loses bit 0 and becomes A4, loses bit 2 and becomes A0, then gains bit 6
// and becomes E0. The flag counts by its low byte, so 100 clears and -1 sets. Testing a bit yields
// 0 or 1, not its mask.
TEST(RasterBits, SetAndClearOnlyTheNamedBit) {
    std::uint8_t byte = 0xA5;
    set_raster_bit(0, byte, 0);
    EXPECT_EQ(byte, 0xA4);
    set_raster_bit(0x100, byte, 2);  // the flag's low byte is 0
    EXPECT_EQ(byte, 0xA0);
    set_raster_bit(1, byte, 6);
    EXPECT_EQ(byte, 0xE0);
    set_raster_bit(-1, byte, 7);
    EXPECT_EQ(byte, 0xE0);
    EXPECT_EQ(test_raster_bit(0xE0, 5), 1);
    EXPECT_EQ(test_raster_bit(0xE0, 4), 0);
    EXPECT_EQ(test_raster_bit(0x01, 0), 1);
}

// Row 40, pixels 8 to 15: colours 0, 3, 3, 0, 12, 3, 0, 15.
void paint_pattern_row() {
    // Zeros lie between the colours, so a shifted or reversed byte would not match the expected
    // masks.
    const int colors[] = {0, 3, 3, 0, 12, 3, 0, 15};
    for (int i = 0; i < 8; ++i) plot_pixel_plain(8 + i, 40, colors[i]);
}

TEST(EgaPixelBytes, MarkThePixelsOfTheColourOrAnyNonZeroColour) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    paint_pattern_row();
    // Pixel 13 lies in the byte of pixels 8 to 15, whose leftmost pixel is the top bit. Colour 3
    // stands at 9, 10 and 13.
    EXPECT_EQ(get_pixel_byte(13, 40, 3, 0), 0b0110'0100);
    EXPECT_EQ(get_pixel_byte(8, 40, 12, 0), 0b0000'1000);
    EXPECT_EQ(get_pixel_byte(8, 40, 0, 0), 0b1001'0010);
    EXPECT_EQ(get_pixel_byte(8, 40, ANY_COLOR, 0), 0b0110'1101);
    EXPECT_EQ(get_pixel_byte(8, 41, ANY_COLOR, 0), 0);
    EXPECT_EQ(get_pixel_byte(8, 40, ANY_COLOR, 1), 0);  // page 1 is still empty
    ega_reset_write_mode();
    // The mode has to be set before the copy: in write mode 1 a read loads the latches and the
    // following write stores them in all planes at once.
    ega_write_mode_register(EGA_MODE_WRITE_1);  // the latches carry all four planes
    save_ega_page();
    EXPECT_EQ(get_pixel_byte(8, 40, ANY_COLOR, 1), 0b0110'1101);
}

TEST(EgaPixelBytes, OutsideTheScreenAreAllSet) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    for (const auto& [x, y] : {Pixel{-1, 0}, Pixel{640, 0}, Pixel{0, -1}, Pixel{0, 350}, Pixel{100, 700}})
        EXPECT_EQ(get_pixel_byte(x, y, ANY_COLOR, 0), 0xFF) << x << "," << y;
    // The last pixel of the last row is still on the screen and reads as empty.
    EXPECT_EQ(get_pixel_byte(639, 349, ANY_COLOR, 0), 0);
}

TEST(CgaPixelBytes, AreTheVideoBytesOfEitherBank) {
    ScriptedMachine machine;
    start_display(Adapter::cga);
    // Even rows lie in the bank at B800 and odd ones at BA00, 80 bytes to a row: row 40 is the
    // 20th of its bank and pixel 24 starts byte 3.
    write_memory_byte(0xB800, 80 * 20 + 3, 0x5A);  // row 40, pixels 24 to 31
    write_memory_byte(0xBA00, 80 * 20 + 3, 0xC3);  // row 41
    EXPECT_EQ(get_pixel_byte(27, 40, 7, 0), 0x5A);
    // Neither the colour nor the page argument changes what is read on CGA.
    EXPECT_EQ(get_pixel_byte(24, 41, 0, 1), 0xC3);
    EXPECT_EQ(read_pattern_byte(24, 40, ANY_COLOR), 0x5A);
    EXPECT_EQ(read_pattern_byte(28, 40, ANY_COLOR), 0xA0);  // 5A's low half, then the empty byte
    EXPECT_EQ(get_pixel_byte(0, 200, 0, 0), 0xFF);
    EXPECT_EQ(get_pixel_byte(0, -1, 0, 0), 0xFF);
    EXPECT_EQ(get_pixel_byte(640, 0, 0, 0), 0xFF);
}

TEST(PatternBytes, StartAtAnyPixelWithItInTheTopBit) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    paint_pattern_row();
    plot_pixel_plain(16, 40, 9);
    EXPECT_EQ(read_pattern_byte(8, 40, ANY_COLOR), 0b0110'1101);
    // The colours from 11 on are 0, 12, 3, 0, 15, 9, 0, 0, so the result joins the halves of two
    // screen bytes.
    EXPECT_EQ(read_pattern_byte(11, 40, ANY_COLOR), 0b0110'1100);  // pixels 11 to 18
    EXPECT_EQ(read_pattern_byte(9, 40, 3), 0b1100'1000);
}

// Pixels 636 to 639 and the four beyond the screen, which read as covered.
TEST(PatternBytes, PastTheRightEdgeCountAsCovered) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    plot_pixel_plain(637, 100, 2);
    EXPECT_EQ(read_pattern_byte(636, 100, ANY_COLOR), 0b0100'1111);
}

TEST(PatternBytes, OnHerculesReadEachPixelWithPixelXInBit0) {
    ScriptedMachine machine;
    start_display(Adapter::hercules);
    plot_pixel_plain(101, 30, 1);
    plot_pixel_plain(107, 30, 1);
    // The bit order is the reverse of the other adapters: 101 is bit 1 and 107 is bit 7. The
    // colour asked for makes no difference.
    EXPECT_EQ(read_pattern_byte(100, 30, 0), 0b1000'0010);
    EXPECT_EQ(read_pattern_byte(100, 30, 1), 0b1000'0010);
    EXPECT_EQ(read_pattern_byte(716, 30, 0), 0);  // beyond the screen nothing is covered
}

using CellPixels = OnAdapter;
ON_ALL_THREE_ADAPTERS(CellPixels);

TEST_P(CellPixels, CountThePixelsThatAreNotColourZero) {
    EXPECT_EQ(count_cell_pixels(100, 50), 0);
    // The line covers 98 to 110, both ends included, so a cell at 104 catches 104 to 110, which is
    // 7 pixels.
    draw_line(98, 52, 110, 52, color_bright_white, Clip::none);  // 8 of them in the cell
    // Column 103 crosses the cell's 8 rows, but its pixel in row 52 is already counted with the
    // first line.
    draw_line(103, 45, 103, 60, color_bright_white, Clip::none);  // 7 more
    EXPECT_EQ(count_cell_pixels(100, 50), 15);
    EXPECT_EQ(count_cell_pixels(101, 50), 15);
    EXPECT_EQ(count_cell_pixels(104, 50), 7);
}

}  // namespace
