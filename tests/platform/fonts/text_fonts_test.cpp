// The text fonts keep the form that the BIOS text services read, and the rules that keep their text legible.
#include "platform/pc/text_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char FIRST_PRINTABLE = ' ';
constexpr char LAST_PRINTABLE = '~';
// Both ends count: '~' is 126 and ' ' is 32, so 126 - 32 + 1 = 95.
constexpr std::size_t PRINTABLE_COUNT = 95;
constexpr std::size_t GLYPH_WIDTH = 8;

struct FontForm {
    std::string_view name;
    std::string_view text;
    std::size_t rows;
    std::size_t cap_top;   // first row of capitals and digits
    std::size_t baseline;  // last row of everything without a descender
};

// Rows count from 0 at the top. In the 8x8 font capitals fill rows 0 to 6 and leave row 7 for
// descenders; in the 8x14 font they fill rows 2 to 10, and descenders reach row 13.
std::vector<FontForm> both_fonts() {
    return {{"8x8", TEXT_FONT_8X8, 8, 0, 6}, {"8x14", TEXT_FONT_8X14, 14, 2, 10}};
}

using Glyph = std::vector<std::string>;

// Splits at each line feed and drops it. Empty lines in between are kept, but a final line feed
// adds no empty line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        lines.emplace_back(text.substr(start, end - start));
    }
    if (start != text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string heading_of(char c) { return c == ' ' ? "= space" : std::string("= ") + c; }

// The glyphs in the order of their headings; a heading out of place ends the reading with a failure.
std::vector<Glyph> read_glyphs(const FontForm& font) {
    const std::vector<std::string> lines = lines_of(font.text);
    std::vector<Glyph> glyphs;
    std::size_t at = 0;
    for (char c = FIRST_PRINTABLE; c <= LAST_PRINTABLE && at < lines.size(); ++c) {
        // A glyph with a row too few or too many also ends up here, because the next heading is
        // then not on the line where it is looked for.
        if (lines[at] != heading_of(c)) {
            ADD_FAILURE() << "line " << at + 1 << " is \"" << lines[at] << "\", not \"" << heading_of(c) << "\"";
            return glyphs;
        }
        const std::size_t end = std::min(at + 1 + font.rows, lines.size());
        glyphs.emplace_back(lines.begin() + static_cast<long>(at + 1), lines.begin() + static_cast<long>(end));
        at = end;
    }
    EXPECT_EQ(at, lines.size()) << "lines after the last glyph";
    return glyphs;
}

// The rows come in ascending order, so front() is the top of the drawn shape and back() its
// bottom. A blank glyph gives an empty list, which callers must rule out before using either.
std::vector<std::size_t> lit_rows(const Glyph& glyph) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < glyph.size(); ++row) {
        if (glyph[row].find('#') != std::string::npos) rows.push_back(row);
    }
    return rows;
}

TEST(TextFonts, HoldEveryPrintableCharacterInOrderAsRowsOfEightPixels) {
    for (const FontForm& font : both_fonts()) {
        SCOPED_TRACE(font.name);
        EXPECT_TRUE(font.text.ends_with('\n'));
        const std::vector<Glyph> glyphs = read_glyphs(font);
        // Stops here after a broken reading, since the glyphs are found by position below.
        ASSERT_EQ(glyphs.size(), PRINTABLE_COUNT);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            SCOPED_TRACE(heading_of(static_cast<char>(FIRST_PRINTABLE + i)));
            ASSERT_EQ(glyphs[i].size(), font.rows);
            for (const std::string& row : glyphs[i]) {
                EXPECT_EQ(row.size(), GLYPH_WIDTH) << row;
                EXPECT_EQ(row.find_first_not_of("#."), std::string::npos) << row;
            }
        }
    }
}

TEST(TextFonts, StandLettersAndDigitsOnOneBaselineWithDescendersBelowIt) {
    for (const FontForm& font : both_fonts()) {
        SCOPED_TRACE(font.name);
        const std::vector<Glyph> glyphs = read_glyphs(font);
        ASSERT_EQ(glyphs.size(), PRINTABLE_COUNT);
        // The position is the distance from the space: 'A' is 65 - 32 = 33.
        const auto glyph = [&](char c) -> const Glyph& {
            return glyphs[static_cast<std::size_t>(c - FIRST_PRINTABLE)];
        };
        for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
            const std::vector<std::size_t> rows = lit_rows(glyph(c));
            ASSERT_FALSE(rows.empty()) << c;
            EXPECT_EQ(rows.front(), font.cap_top) << c;
            EXPECT_EQ(rows.back(), font.baseline) << c;
        }
        for (char c = 'a'; c <= 'z'; ++c) {
            const std::vector<std::size_t> rows = lit_rows(glyph(c));
            ASSERT_FALSE(rows.empty()) << c;
            const bool descends = std::string_view("gjpqy").find(c) != std::string_view::npos;
            // A descender must reach the very last row of the cell, not merely pass the baseline.
            EXPECT_EQ(rows.back(), descends ? font.rows - 1 : font.baseline) << c;
        }
    }
}

TEST(TextFonts, KeepTheRightmostColumnDarkButInTheUnderscore) {
    for (const FontForm& font : both_fonts()) {
        SCOPED_TRACE(font.name);
        const std::vector<Glyph> glyphs = read_glyphs(font);
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const char c = static_cast<char>(FIRST_PRINTABLE + i);
            bool rightmost_lit = false;
            for (const std::string& row : glyphs[i]) rightmost_lit = rightmost_lit || row.ends_with('#');
            // Checked both ways: the underscore must light its last column in some row, and no
            // other glyph may.
            EXPECT_EQ(rightmost_lit, c == '_') << heading_of(c);
        }
    }
}

}  // namespace
