// Map text in the stroke font: the fixed glyphs as drawn, the layouts by slope and size, the clip, inverted
// and counted text, erasing the last text, and the slope helpers of the label editor.
#include "common/display/map_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/display/lines.h"
#include "common/display/screen_save.h"
#include "common/display/stroke_font.h"
#include "common/display/stroke_font_table.h"
#include "display_fixture.h"

namespace {


// The glyph records of the table given byte for byte, decoded by hand for a normal-size character whose cell
// starts at (100, 100): a glyph point (gx, gy) lies at half pixel (208 + (3 gx >> 1), 208 + (5 gy >> 2)), and the
// strokes run between the halved points. A stroke whose ends halve to one pixel draws nothing.
TEST(FixedGlyphs, AreDrawnStrokeByStroke) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    const struct {
        unsigned char character;
        std::vector<Stroke> strokes;
    } glyphs[] = {
        {'1', {{102, 102, 104, 100}, {104, 100, 104, 106}}},
        {'A', {{104, 100, 101, 106}, {104, 100, 107, 106}, {102, 104, 105, 104}}},
        {'I', {{104, 100, 104, 106}}},
        {'.', {{104, 105, 104, 106}}},
        {STROKE_NORTH_ARROW,
         {{89, 104, 101, 101}, {101, 101, 104, 91}, {104, 91, 107, 101}, {107, 101, 119, 104},
          {119, 104, 107, 106}, {107, 106, 104, 116}, {104, 116, 101, 106}, {101, 106, 89, 104},
          {101, 101, 107, 106}, {107, 101, 101, 106}, {89, 104, 119, 104}}},
    };
    // Lit pixels are compared as a set, so the order of the strokes does not matter here. For I,
    // the record's (0,-5)-(0,4) gives half pixels (208, 201)-(208, 213), which halve to (104,
    // 100)-(104, 106).
    for (const auto& glyph : glyphs) {
        const PixelSet expected = library_strokes(machine, glyph.strokes);
        draw_map_char(glyph.character, 100, 100, 15, GlyphTurn::upright);
        EXPECT_EQ(lit_pixels(machine), expected) << glyph.character;
        graphics_clear_screen();
    }
}

TEST(FixedGlyphs, AreFoundForTheirCharactersAndLowerCaseLetters) {
    const std::string with_glyphs = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:;!$()/-+=*&#?|^%\"_'`@\\><[]{}~\xC8";
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int code = 0; code < 256; ++code) {
        const auto character = static_cast<unsigned char>(code);
        const unsigned char upper = character >= 'a' && character <= 'z' ? static_cast<unsigned char>(code - 32) : character;
        // The cast to char makes codes above 127 compare equal to the string's own elements. Code
        // 0 is not found, since the literal's terminator is not part of the string.
        const bool has_glyph = with_glyphs.find(static_cast<char>(upper)) != std::string::npos;
        const auto record = find_stroke_glyph(character);
        // A mismatch has to stop the test here, because the lines below dereference the record.
        ASSERT_EQ(record.has_value(), has_glyph) << code;
        if (!record) continue;
        EXPECT_EQ((*record)[0], upper);
        // Seven bytes leave at least four between the character at the front and the two marks
        // that close the record.
        EXPECT_GE(record->size(), 7u);
        EXPECT_EQ((*record)[record->size() - 1], STROKE_MARK);
        EXPECT_EQ((*record)[record->size() - 2], STROKE_MARK);
        // The record is a view into the table, so its end may touch the table's end but not pass
        // it.
        EXPECT_LE(record->data() + record->size(), stroke_font_table.data() + stroke_font_table.size());
    }
    EXPECT_EQ(find_stroke_glyph('1')->size(), 11u);
    EXPECT_EQ(find_stroke_glyph(STROKE_NORTH_ARROW)->size(), 41u);
}

// An I of each size, as worked out from its record (0,-5)-(0,4): upright the column 4 pixels into the cell, rows
// 0 to 6 (normal), 2 to 5 (small) or -3 to 9 (large); turned, normal, the row 4 pixels down, columns 0 to 7.
PixelSet upright_i(int x, int y, TextSize size) {
    const int top = size == TextSize::small ? 2 : size == TextSize::large ? -3 : 0;
    const int bottom = size == TextSize::small ? 5 : size == TextSize::large ? 9 : 6;
    PixelSet pixels;
    for (int row = top; row <= bottom; ++row) pixels.insert({x + 4, y + row});
    return pixels;
}

PixelSet turned_i(int x, int y) {
    PixelSet pixels;
    for (int column = 0; column <= 7; ++column) pixels.insert({x + column, y + 4});
    return pixels;
}

// One text of three I's, with the cells it must fall into. A turned case has to be of normal size,
// because turned_i knows no other.
struct LayoutCase {
    const char* name;
    TextSize size;
    // In the rows that run across, this is the y movement per character: 2.5 leads to 102.5 and
    // 105, cut to 102 and 105. In the steep rows the cells fit an x movement of 64 / slope: 20
    // gives 3.2, so 103.2 and 106.4 become 103 and 106.
    double slope;
    std::vector<Pixel> cells;  // where each I's cell starts
    bool turned;
    ScreenPoint box_end;
};

TEST(MapTextLayouts, FollowTheSlopeInEachSize) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    // The slope factor for small text shows in its sloped row: 10 x 0.625 = 6.25 a character, so y
    // goes to 106.25 and 112.5, cut to 106 and 112. The large column steps 16 down and fits 256 /
    // 100 = 2.56 across, giving 102 and 105.
    const LayoutCase cases[] = {
        {"horizontal", TextSize::normal, 0.0, {{100, 100}, {108, 100}, {116, 100}}, false, {124, 100}},
        {"gentle", TextSize::normal, 2.5, {{100, 100}, {108, 102}, {116, 105}}, false, {124, 105}},
        {"vertical street", TextSize::normal, 1001.0, {{100, 100}, {100, 108}, {100, 116}}, false, {100, 124}},
        {"steep down", TextSize::normal, 20.0, {{100, 100}, {103, 108}, {106, 116}}, false, {106, 124}},
        {"upward", TextSize::normal, -20.0, {{100, 100}, {103, 92}, {106, 84}}, true, {106, 76}},
        {"steep up stacks down", TextSize::normal, -100.0, {{100, 100}, {99, 108}, {98, 116}}, false, {98, 124}},
        {"small", TextSize::small, 0.0, {{100, 100}, {105, 100}, {110, 100}}, false, {115, 100}},
        {"small takes 0.625 of the slope", TextSize::small, 10.0, {{100, 100}, {105, 106}, {110, 112}}, false, {115, 112}},
        {"large", TextSize::large, 0.0, {{100, 100}, {116, 100}, {132, 100}}, false, {148, 100}},
        {"large column", TextSize::large, 100.0, {{100, 100}, {102, 116}, {105, 132}}, false, {105, 148}},
    };
    for (const LayoutCase& layout : cases) {
        // Without this the lit pixels would include the I's of the case before.
        graphics_clear_screen();
        // The size reaches draw_map_text through this global, not as an argument.
        map_text_size = layout.size;
        EXPECT_EQ(draw_map_text(100, 100, "III", layout.slope, TextDrawing::draw, Clip::to_map), 0);
        PixelSet expected;
        for (const auto& [x, y] : layout.cells) {
            const PixelSet glyph = layout.turned ? turned_i(x, y) : upright_i(x, y, layout.size);
            expected.insert(glyph.begin(), glyph.end());
        }
        EXPECT_EQ(lit_pixels(machine), expected) << layout.name;
        // The box runs from the start point to where the next character would go, so its second
        // corner can lie above the first, as in the upward case with 76 against 100.
        EXPECT_EQ((ScreenPoint{text_box_x2, text_box_y2}), layout.box_end) << layout.name;
        EXPECT_EQ((ScreenPoint{text_box_x1, text_box_y1}), (ScreenPoint{100, 100})) << layout.name;
    }
}

TEST(MapTextLayouts, LowerCaseIsUpperCaseAndACharacterWithoutGlyphLeavesAGap) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    draw_map_text(100, 100, "i\x7F" "I", 0.0, TextDrawing::draw, Clip::to_map);
    PixelSet expected = upright_i(100, 100, TextSize::normal);
    const PixelSet third = upright_i(116, 100, TextSize::normal);
    expected.insert(third.begin(), third.end());
    EXPECT_EQ(lit_pixels(machine), expected);
}

using MapTextOnAdapters = OnAdapter;
ON_ALL_THREE_ADAPTERS(MapTextOnAdapters);

TEST_P(MapTextOnAdapters, ClippedCharactersThatWouldCrossTheMapsEdgeAreLeftOut) {
    const int right = map_clip_x2 - 23;  // cells at right, + 8, + 16, + 24: the last two cross the edge
    draw_map_text(right, 50, "IIII", 0.0, TextDrawing::draw, Clip::to_map);
    draw_map_text(50, map_clip_y2 - 8, "I", 0.0, TextDrawing::draw, Clip::to_map);
    draw_map_text(80, map_clip_y2 - 7, "I", 0.0, TextDrawing::draw, Clip::to_map);
    PixelSet expected = upright_i(right, 50, TextSize::normal);
    const PixelSet second = upright_i(right + 8, 50, TextSize::normal);
    const PixelSet low = upright_i(50, map_clip_y2 - 8, TextSize::normal);
    expected.insert(second.begin(), second.end());
    expected.insert(low.begin(), low.end());
    EXPECT_EQ(lit_pixels(machine_), expected);
}

TEST_P(MapTextOnAdapters, CountingReturnsThePixelsAlreadyUnderTheCells) {
    EXPECT_EQ(draw_map_text(200, 100, "AB", 0.0, TextDrawing::count, Clip::to_map), 0);
    // Slanted lines cross the two cells and run past them on both sides, so a count over too wide
    // an area would differ.
    for (int y = 95; y < 110; y += 3) draw_line(190, y, 230, y + 4, color_bright_white, Clip::none);
    // The snapshot serves twice: the expected count is taken from it, and it shows afterwards that
    // counting changed no pixel.
    const ScreenImage before = machine_.pixels();
    int expected = 0;
    // Two cells of 8 by 8 side by side cover columns 200 to 215 and rows 100 to 107.
    for (int y = 100; y < 108; ++y)
        for (int x = 200; x < 216; ++x) expected += before.color_at(x, y) != 0;
    EXPECT_EQ(draw_map_text(200, 100, "AB", 0.0, TextDrawing::count, Clip::to_map), expected);
    EXPECT_TRUE(changed_pixels(before, machine_.pixels()).empty());
}

TEST(InvertedMapText, IsAColouredBlockWithADarkGlyphExceptInSmallText) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    // The minus sign asks for inverted text: the block takes colour 14 and the glyph colour 0.
    map_text_color = -14;
    draw_map_text(100, 100, "I", 0.0, TextDrawing::draw, Clip::to_map);
    const ScreenImage screen = machine.pixels();
    const PixelSet glyph = upright_i(100, 100, TextSize::normal);
    for (int y = 100; y < 108; ++y)
        for (int x = 100; x <= 108; ++x) EXPECT_EQ(screen.color_at(x, y), glyph.contains({x, y}) ? 0 : 14) << x << "," << y;
    EXPECT_EQ(pixels_not_of_color(screen, 0).size(), 8u * 9u - glyph.size());

    graphics_clear_screen();
    // The colour is still -14, yet small text gets no block and is drawn in plain 14.
    map_text_size = TextSize::small;
    draw_map_text(100, 100, "I", 0.0, TextDrawing::draw, Clip::to_map);
    EXPECT_EQ(lit_pixels(machine), upright_i(100, 100, TextSize::small));
    EXPECT_EQ(machine.pixels().color_at(104, 103), 14);
}

TEST(MapTextErasing, PutsBackTheSavedScreenAroundTheLastText) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    plot_pixel_plain(85, 100, 3);   // left of the box's first byte (92 >> 3): not put back
    save_screen();
    // The pixel is cleared after the save, so it would come back in colour 3 if the erasing
    // reached as far as byte 10, pixels 80 to 87.
    plot_pixel_plain(85, 100, 0);
    draw_map_text(100, 100, "AB", 0.0, TextDrawing::draw, Clip::to_map);
    plot_pixel_plain(133, 100, 5);  // right of the box's last byte
    erase_last_text();
    // The text is gone, 85 has stayed dark and 133 has kept its later colour, so the restored area
    // ended between them on both sides.
    EXPECT_EQ(lit_pixels(machine), (PixelSet{{133, 100}}));
}

TEST(LabelText, ErasesItsBackgroundThenDrawsUprightInItsColour) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    // A solid field of colour 1 makes an erased pixel, colour 0, differ from one that was not
    // touched.
    for (int y = 90; y < 120; ++y) draw_line(90, y, 140, y, 1, Clip::none);
    draw_label_text(100, 100, "I", 12);
    const ScreenImage screen = machine.pixels();
    const PixelSet glyph = upright_i(100, 100, TextSize::normal);
    for (int y = 90; y < 120; ++y)
        for (int x = 90; x <= 140; ++x) {
            const bool erased = y >= 100 && y < 108 && x >= 100 && x <= 108;
            // The glyph is tested first because its pixels lie inside the erased block.
            const int expected = glyph.contains({x, y}) ? 12 : erased ? 0 : 1;
            ASSERT_EQ(screen.color_at(x, y), expected) << x << "," << y;
        }
    // The label's colour 12 must not stay behind in the global that later map text is drawn with.
    EXPECT_EQ(map_text_color, 15);
}

TEST(StreetSlopes, AreTheScreenSlopeOfTheSegmentForMapText) {
    ScriptedMachine machine;
    start_display(Adapter::ega);
    // The screen slope 50 / 100 = 0.5 becomes 3.25, a factor of 6.5 on EGA. Swapping the ends
    // changes the sign of both differences and so leaves the result alone.
    EXPECT_DOUBLE_EQ(street_slope({100, 100}, {200, 150}), 3.25);
    EXPECT_DOUBLE_EQ(street_slope({200, 150}, {100, 100}), 3.25);
    // A vertical segment has no x difference to divide by and gets the fixed value 1001, the slope
    // of the vertical street in the layout cases.
    EXPECT_DOUBLE_EQ(street_slope({100, 100}, {100, 150}), 1001.0);
    start_display(Adapter::cga);
    EXPECT_DOUBLE_EQ(street_slope({100, 100}, {200, 150}), 1.625);
}

TEST(LabelSlopes, TurnByTheEditorsKeys) {
    double slope = 0;
    ASSERT_TRUE(adjust_label_slope('U', slope));
    EXPECT_DOUBLE_EQ(slope, -0.5);
    // At -0.5 the key still subtracts 0.5; the factor 10^0.15 would have given about -0.706. From
    // -1.0 the next step does multiply.
    ASSERT_TRUE(adjust_label_slope('u', slope));
    EXPECT_DOUBLE_EQ(slope, -1.0);
    ASSERT_TRUE(adjust_label_slope('U', slope));
    EXPECT_NEAR(slope, -1.4125375, 1e-6);  // -(10^0.15)
    slope = 0.6;
    ASSERT_TRUE(adjust_label_slope('D', slope));
    EXPECT_NEAR(slope, 0.8475225, 1e-6);   // 0.6 x 10^0.15
    slope = 5;
    ASSERT_TRUE(adjust_label_slope('v', slope));
    EXPECT_EQ(slope, -1000.0);
    // A slope already beyond 1000 is kept by the vertical key, whereas 5 was replaced by -1000.
    slope = 2000;
    ASSERT_TRUE(adjust_label_slope('V', slope));
    EXPECT_EQ(slope, 2000.0);
    ASSERT_TRUE(adjust_label_slope('h', slope));
    EXPECT_EQ(slope, 0.0);
    slope = 50000;
    // An unknown key returns false, but the slope is still limited to 10000 on the way.
    EXPECT_FALSE(adjust_label_slope('x', slope));
    EXPECT_EQ(slope, 10000.0);
}

}  // namespace
