// Reading the text fonts' art.
#include <gtest/gtest.h>

#include "platform/pc/text_font.h"
#include "platform/pc/text_fonts.h"

namespace {

std::vector<std::uint8_t> rows_of(const TextFont& font, char character) {
    const std::span<const std::uint8_t> glyph = text_glyph(font, static_cast<std::uint8_t>(character));
    return {glyph.begin(), glyph.end()};
}

// A stand-in art of three rows a glyph: its bytes worked out by hand, leftmost pixel in bit 7.
constexpr std::string_view STAND_IN_ART =
    "= space\n"
    "........\n"
    "........\n"
    "........\n"
    "= A\n"
    "..##....\n"
    ".#..#...\n"
    "######..\n"
    "\n"
    "a comment between glyphs\n"
    "= =\r\n"
    "#......#\r\n"
    "........\r\n"
    "########\r\n"
    "= B\n"
    "###.....\n"
    "#..#...\n"       // seven pixels: the glyph is left out
    "= C\n"           // and the next header still counts
    ".###....\n"
    "#.......\n"
    ".###....\n"
    "= A\n"           // a second glyph of A does not replace the first
    "########\n"
    "########\n"
    "########\n"
    "= ~\n"
    ".#.#....\n"
    "#.#.....\n";     // one row short at the end of the art

TEST(TextFontArt, GivesEachCharacterTheRowsItsArtDraws) {
    const TextFont font = parse_text_font(STAND_IN_ART, 3);
    EXPECT_EQ(rows_of(font, ' '), (std::vector<std::uint8_t>{0x00, 0x00, 0x00}));
    EXPECT_EQ(rows_of(font, 'A'), (std::vector<std::uint8_t>{0x30, 0x48, 0xFC}));
    EXPECT_EQ(rows_of(font, '='), (std::vector<std::uint8_t>{0x81, 0x00, 0xFF}));
    EXPECT_EQ(rows_of(font, 'C'), (std::vector<std::uint8_t>{0x70, 0x80, 0x70}));
}

TEST(TextFontArt, LeavesOutGlyphsThatBreakTheFormAndCharactersOutsideThePrintableOnes) {
    const TextFont font = parse_text_font(STAND_IN_ART, 3);
    for (const char character : {'B', '~', 'D', '\x1F', '\x7F'}) EXPECT_TRUE(rows_of(font, character).empty()) << character;
    EXPECT_TRUE(text_glyph(font, 0xC8).empty());
    EXPECT_TRUE(text_glyph(parse_text_font(STAND_IN_ART, 0), 'A').empty());
    EXPECT_TRUE(text_glyph(parse_text_font(STAND_IN_ART, 15), 'A').empty());
}

TEST(TextFonts, DrawEveryPrintableCharacterInBothSizes) {
    for (const auto& [font, height] : {std::pair{&text_font_8x8(), 8}, std::pair{&text_font_8x14(), 14}}) {
        for (int character = ' '; character <= '~'; ++character)
            EXPECT_EQ(text_glyph(*font, static_cast<std::uint8_t>(character)).size(), static_cast<std::size_t>(height))
                << "no " << height << "-row glyph for '" << static_cast<char>(character) << "'";
    }
}

}  // namespace
