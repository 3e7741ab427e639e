// The video BIOS's text services in the graphics modes: characters with attributes, the cursor, scrolling.
#include <gtest/gtest.h>

#include "font_art.h"
#include "machine_fixture.h"
#include "platform/pc/memory.h"
#include "platform/pc/video_bios.h"

namespace {

// The tests write through the BIOS calls, read the screen back as pixels, and compare them with
// glyphs taken straight from the font art, so the expected picture does not come from the drawing
// code under test. Most run once per adapter, with cell size and art chosen by mode. Writing a
// character leaves the cursor alone, while standard output moves it, so the helpers place the
// cursor before each write. The last test leaves graphics behind and captures the terminal's
// output instead.
struct Cells {
    int width, height;
    std::string_view art;
};

// Hercules shares the 14-row art with the EGA but has cells 9 pixels wide, so its glyphs start at
// multiples of 9: column 3 at x = 27 instead of 24.
Cells cells_of(VideoMode mode) {
    switch (mode) {
    case VideoMode::cga: return {8, 8, TEXT_FONT_8X8};
    case VideoMode::hercules: return {9, 14, TEXT_FONT_8X14};
    default: return {8, 14, TEXT_FONT_8X14};
    }
}

void write_at(TextPosition position, char character, std::uint8_t attribute, int count = 1) {
    video_bios_set_cursor(position);
    video_bios_write_char(static_cast<std::uint8_t>(character), attribute, count);
}

// Both corners are included, so a width of n pixels ends at x1 + n - 1.
void fill_rectangle(int x1, int y1, int x2, int y2, int color) {
    graphics_set_color(color);
    for (int y = y1; y <= y2; ++y) {
        graphics_move_to(x1, y);
        graphics_line_to(x2, y);
    }
}

// The lit pixels of the art's glyph of the character when it stands in the cell, cut at the screen's bottom.
PixelSet glyph_pixels(const Cells& cells, std::string_view name, TextPosition cell) {
    const std::vector<std::string> glyph = art_glyph(cells.art, name, cells.height);
    PixelSet pixels;
    for (int row = 0; row < cells.height; ++row)
        for (int column = 0; column < cells.width; ++column)
            if (art_pixel_lit(glyph, column, row) && cell.row * cells.height + row < screen_geometry().height)
                pixels.insert({cell.column * cells.width + column, cell.row * cells.height + row});
    return pixels;
}

PixelSet unite(std::initializer_list<PixelSet> sets) {
    PixelSet all;
    for (const PixelSet& set : sets) all.insert(set.begin(), set.end());
    return all;
}

using VideoBiosText = MachineInMode;
ON_ALL_THREE_ADAPTERS(VideoBiosText);

// The cell at row 2, column 3 holds the glyph of the art in the colour, on colour 0, the ninth column dark.
TEST_P(VideoBiosText, WritesTheGlyphOfTheArtIntoItsCellOnColourZero) {
    const Cells cells = cells_of(GetParam());
    const std::vector<std::string> glyph = art_glyph(cells.art, "A", cells.height);
    ASSERT_EQ(glyph.size(), static_cast<std::size_t>(cells.height));
    // The ground is lit first, so that a dark pixel in the cell proves the write cleared it and
    // did not merely skip it.
    fill_rectangle(0, 0, 100, 50, 1);
    write_at({2, 3}, 'A', 0x0F);
    // Attribute 0Fh has to come out as the largest colour the mode has, on one-bit screens as
    // well.
    const int color = screen_geometry().largest_color;
    for (int row = 0; row < cells.height; ++row)
        for (int column = 0; column < cells.width; ++column)
            ASSERT_EQ(machine_.pixel(3 * cells.width + column, 2 * cells.height + row),
                      art_pixel_lit(glyph, column, row) ? color : 0)
                << column << "," << row;
    EXPECT_EQ(video_bios_cursor(), (TextPosition{2, 3}));  // the cursor does not move
}

// Bit 7: the colour is XORed onto the lit pixels of the glyph, the others stay; a second write removes it.
TEST_P(VideoBiosText, XorsTheColourOntoTheGlyphWhenBitSevenIsSet) {
    const Cells cells = cells_of(GetParam());
    const std::vector<std::string> glyph = art_glyph(cells.art, "A", cells.height);
    const bool ega = GetParam() == VideoMode::ega;
    // On the EGA 6 ^ 11 = 13, a colour different from both; on the one-bit screens 1 ^ 1 = 0, so
    // the glyph shows dark on the lit bar.
    const int background = ega ? 6 : 1;
    const int ink = ega ? 11 : 1;
    fill_rectangle(0, 0, 4 * cells.width - 1, cells.height - 1, background);
    write_at({0, 1}, 'A', static_cast<std::uint8_t>(0x80 | ink));
    for (int row = 0; row < cells.height; ++row)
        for (int column = 0; column < cells.width; ++column)
            ASSERT_EQ(machine_.pixel(cells.width + column, row),
                      art_pixel_lit(glyph, column, row) ? (background ^ ink) : background)
                << column << "," << row;
    // XORing the same ink again restores the ground: 13 ^ 11 = 6, or 0 ^ 1 = 1. On the one-bit
    // screens the block has holes unless this happens.
    write_at({0, 1}, 'A', static_cast<std::uint8_t>(0x80 | ink));
    PixelSet block;
    for (int y = 0; y < cells.height; ++y)
        for (int x = 0; x < 4 * cells.width; ++x) block.insert({x, y});
    EXPECT_EQ(lit_pixels(machine_), block);
}

TEST_P(VideoBiosText, DrawsABlankCellForACharacterWithoutAGlyphOrNothingWhenXored) {
    const Cells cells = cells_of(GetParam());
    fill_rectangle(0, 0, 3 * cells.width - 1, cells.height - 1, 1);
    // Neither code has a glyph, and 07h is not acted on as a control character. The two plain
    // writes darken their cells; the third has bit 7 set and leaves its cell lit.
    write_at({0, 0}, '\x07', 0x0F);
    write_at({0, 1}, '\xC8', 0x0F);
    write_at({0, 2}, '\xC8', 0x8F);
    PixelSet third_cell;
    for (int y = 0; y < cells.height; ++y)
        for (int x = 2 * cells.width; x < 3 * cells.width; ++x) third_cell.insert({x, y});
    EXPECT_EQ(lit_pixels(machine_), third_cell);
}

TEST_P(VideoBiosText, WritesCopiesToTheRightUpToTheEndOfTheRow) {
    const Cells cells = cells_of(GetParam());
    // Columns 77, 78 and 79 take three of the five copies; the other two are dropped and do not
    // wrap onto row 2.
    write_at({1, 77}, 'A', 0x0F, 5);
    EXPECT_EQ(lit_pixels(machine_), unite({glyph_pixels(cells, "A", {1, 77}), glyph_pixels(cells, "A", {1, 78}),
                                           glyph_pixels(cells, "A", {1, 79})}));
}

// Hercules' 348 rows hold 24 whole rows of 14 and 12 pixel rows of row 24.
TEST_P(VideoBiosText, DrawsWhatOfTheLastRowLiesOnTheScreenAndNothingBelowIt) {
    const Cells cells = cells_of(GetParam());
    write_at({24, 0}, 'A', 0x0F);
    // Row 25, column 80 and row -1 all lie outside the grid, so these three writes must neither
    // draw nor wrap into another cell.
    write_at({25, 0}, 'A', 0x0F);
    write_at({3, 80}, 'A', 0x0F);
    write_at({-1, 5}, 'A', 0x0F);
    EXPECT_EQ(lit_pixels(machine_), glyph_pixels(cells, "A", {24, 0}));
    if (GetParam() == VideoMode::hercules) {
        for (std::uint16_t offset = 0x1E96; offset < 0x2000; ++offset)  // bank 0 from row 348 on: 87 x 90
            ASSERT_EQ(read_memory_byte(0xB000, offset), 0) << offset;
    }
}

// The BIOS and the graphics library share one cursor: the library's (10, 20) reads back as (9,
// 19).
TEST_P(VideoBiosText, KeepsTheCursorWhereItWasPut) {
    video_bios_set_cursor({5, 7});
    EXPECT_EQ(video_bios_cursor(), (TextPosition{5, 7}));
    graphics_set_text_position(10, 20);  // the library counts from 1
    EXPECT_EQ(video_bios_cursor(), (TextPosition{9, 19}));
}

TEST_P(VideoBiosText, ScrollsTheWindowUpAndBlanksTheLinesLeftFree) {
    const Cells cells = cells_of(GetParam());
    write_at({1, 0}, 'A', 0x0F);
    write_at({3, 1}, 'A', 0x0F);
    write_at({4, 2}, 'A', 0x0F);  // outside the window: stays
    // The window is rows 1 to 3, columns 0 to 1. The glyph on row 1 is pushed out at the top and
    // the one on row 3 moves to row 2.
    video_bios_scroll_up(1, 0, 1, 0, 3, 1);
    EXPECT_EQ(lit_pixels(machine_), unite({glyph_pixels(cells, "A", {2, 1}), glyph_pixels(cells, "A", {4, 2})}));
    video_bios_scroll_up(0, 0, 0, 0, 24, 1);  // 0 lines: the whole window blank
    EXPECT_EQ(lit_pixels(machine_), glyph_pixels(cells, "A", {4, 2}));
}

TEST_P(VideoBiosText, ScrollsTheWindowDown) {
    const Cells cells = cells_of(GetParam());
    write_at({20, 78}, 'A', 0x0F);
    write_at({22, 79}, 'A', 0x0F);
    // The window is column 79 alone, rows 20 to 24: the glyph at column 78 stays, and the one on
    // row 22 moves to row 24.
    video_bios_scroll_down(2, 0, 20, 79, 24, 79);
    EXPECT_EQ(lit_pixels(machine_), unite({glyph_pixels(cells, "A", {20, 78}), glyph_pixels(cells, "A", {24, 79})}));
    video_bios_scroll_down(9, 0, 20, 70, 30, 100);  // more lines than the window holds; corners past the screen
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

TEST_P(VideoBiosText, WritesStandardOutputAtTheCursorAndMovesItOn) {
    const Cells cells = cells_of(GetParam());
    video_bios_set_cursor({2, 78});
    // Two letters fill row 2 and the third wraps to row 3. The line feed also returns to column 0,
    // so the next lands at (4, 0); after the carriage return the last one overwrites it, leaving
    // the cursor at (4, 1).
    write_standard_output("AAA\nA\rA");
    EXPECT_EQ(lit_pixels(machine_), unite({glyph_pixels(cells, "A", {2, 78}), glyph_pixels(cells, "A", {2, 79}),
                                           glyph_pixels(cells, "A", {3, 0}), glyph_pixels(cells, "A", {4, 0})}));
    EXPECT_EQ(video_bios_cursor(), (TextPosition{4, 1}));
    graphics_clear_screen();
    video_bios_set_cursor({24, 79});
    // The screen does not scroll to make room either: the first letter stays on row 24.
    write_standard_output("AA");  // the second would land below the screen
    EXPECT_EQ(lit_pixels(machine_), glyph_pixels(cells, "A", {24, 79}));
}

// In the start-up mode the terminal is the screen.
TEST(VideoBiosTerminal, WritesCharactersToTheStandardOutputInTheStartUpMode) {
    ScriptedMachine machine;
    ASSERT_NE(graphics_set_video_mode(GRAPHICS_MODE_START_UP), 0);
    ::testing::internal::CaptureStdout();
    video_bios_set_cursor({0, 0});
    for (const char character : std::string_view("bye!")) {
        video_bios_write_char(static_cast<std::uint8_t>(character), 7, 1);
        // The cursor is moved on by hand, as the character write does not do it.
        video_bios_set_cursor({0, video_bios_cursor().column + 1});
    }
    // Going to another row puts out a line break, but the column adds no spaces: "ok" follows the
    // break directly although it is set at column 1.
    video_bios_set_cursor({1, 1});
    write_standard_output("ok");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "bye!\nok");
}

}  // namespace
