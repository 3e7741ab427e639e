// Text in the text cells: written at the text cursor, in a colour, and highlighted in each adapter's way.
#include "common/display/cell_text.h"

#include <gtest/gtest.h>

#include "platform/pc/text_font.h"
#include "platform/pc/video_bios.h"
#include "display_fixture.h"

namespace {

using CellText = OnAdapter;
ON_ALL_THREE_ADAPTERS(CellText);

TEST_P(CellText, IsWrittenAtTheCursorAndSkipsWhatIsNotPrintable) {
    video_bios_set_cursor({3, 76});
    write_text_attr("ab\x01" "cde\nxy", 15);
    const std::vector<std::string> rows = machine_.screen_rows();
    EXPECT_EQ(rows[3].substr(76), "abcd");
    EXPECT_EQ(rows[4].substr(0, 3), "e  ");
    EXPECT_EQ(rows[5].substr(0, 3), "xy ");
    EXPECT_EQ(video_bios_cursor(), (TextPosition{5, 2}));
}

// Each pixel of the cells is the background or, where the font's glyph is lit, the text's colour XORed onto it.
void expect_cells(const ScreenImage& screen, int row, int column, std::string_view text, int cell_width,
                  int cell_height, int glyph_color, int background) {
    const TextFont& font = cell_height == 8 ? text_font_8x8() : text_font_8x14();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::span<const std::uint8_t> glyph = text_glyph(font, static_cast<std::uint8_t>(text[i]));
        for (int y = 0; y < cell_height; ++y)
            for (int x = 0; x < cell_width; ++x) {
                const bool lit = x < 8 && ((glyph[y] << x) & 0x80);
                const int px = (column + static_cast<int>(i)) * cell_width + x, py = row * cell_height + y;
                ASSERT_EQ(screen.color_at(px, py), lit ? glyph_color : background) << text[i] << " " << x << "," << y;
            }
    }
}

TEST(EgaHighlights, AreLightCyanXorOrangeOnAnOrangeBar) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    video_bios_set_cursor({2, 5});
    draw_text_attr("Map", ATTRIBUTE_HIGHLIGHT);
    expect_cells(machine.pixels(), 2, 5, "Map", 8, 14, 11 ^ 10, 10);
}

TEST(EgaHighlights, AttributeOneIsShownYellowAndAnyColourOnBlack) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    video_bios_set_cursor({1, 0});
    draw_text_attr("Go", 1);
    draw_text_color("to", 4);
    const ScreenImage screen = machine.pixels();
    expect_cells(screen, 1, 0, "Go", 8, 14, 14, 0);
    expect_cells(screen, 1, 2, "to", 8, 14, 4, 0);
}

// The bar is eight rows of the lit colour under the text drawn dark in the map font: an I is the column 4
// pixels into its cell, its top 7 rows.
TEST(CgaHighlights, AreDarkMapTextOnALitBarWithTheCursorBehindIt) {
    ScriptedMachine machine;
    start_display(Adapter::cga);
    video_bios_set_cursor({3, 2});
    draw_text_attr("II", ATTRIBUTE_HIGHLIGHT);
    PixelSet expected;
    for (int y = 24; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            if (!((x == 20 || x == 28) && y <= 30)) expected.insert({x, y});
    EXPECT_EQ(lit_pixels(machine), expected);
    EXPECT_EQ(video_bios_cursor(), (TextPosition{3, 4}));
}

TEST(CgaHighlights, AColourIsWrittenLit) {
    ScriptedMachine machine;
    start_display(Adapter::cga);
    video_bios_set_cursor({0, 0});
    draw_text_attr("ok", 4);
    expect_cells(machine.pixels(), 0, 0, "ok", 8, 8, 1, 0);
}

// Hercules writes the text plain and inverts its cells, the column right of them as well.
TEST(HerculesHighlights, InvertTheTextsCells) {
    ScriptedMachine machine;
    start_display(Adapter::hercules);
    video_bios_set_cursor({5, 10});
    draw_text_attr("Hi", ATTRIBUTE_HIGHLIGHT);
    const ScreenImage screen = machine.pixels();
    const TextFont& font = text_font_8x14();
    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 18; ++x) {
            const std::span<const std::uint8_t> glyph = text_glyph(font, static_cast<std::uint8_t>("Hi"[x / 9]));
            const int column = x % 9;
            const bool ink = column < 8 && ((glyph[y] << column) & 0x80);
            ASSERT_EQ(screen.color_at(90 + x, 70 + y), ink ? 0 : 1) << x << "," << y;
        }
        EXPECT_EQ(screen.color_at(108, 70 + y), 1);
        EXPECT_EQ(screen.color_at(109, 70 + y), 0);
    }
}

}  // namespace
