// The print band: the bits of its column-major bitmap against hand-worked cases, and the band path of each
// primitive, whose figures land in printer dots, thick where asked, and never on the screen.
#include "common/display/print_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/display/circles.h"
#include "common/display/lines.h"
#include "common/display/map_text.h"
#include "common/display/stroke_font.h"
#include "display_fixture.h"

namespace {

// The band's scales, window, bitmap and mode are globals shared with the drawing code. Each test
// sets them through open_band, draws with the ordinary primitives and reads the result back with
// band_dots.
class PrintBand : public ::testing::Test {
protected:
    void SetUp() override { start_display(Adapter::ega); }
    // Band mode left on would send the drawing of later tests into the bitmap instead of the
    // screen.
    void TearDown() override {
        print_band_mode = false;
        thick_points = false;
        free_bit_buffer();
    }

    // A band of the columns x0 .. x0 + width - 1 and the rows 0 .. height - 1, in band mode.
    static void open_band(double scale_x, double scale_y, ScreenCoord x0, int width, int height) {
        print_scale_x = scale_x;
        print_scale_y = scale_y;
        band_width = width;
        band_height = height;
        band_x0 = x0;
        // The window's last column and row belong to it, hence the - 1.
        band_x1 = x0 + width - 1;
        band_y0 = 0;
        band_y1 = height - 1;
        // The cast comes first so that the product is formed in size_t. A failed assertion returns
        // from this helper before band mode is switched on.
        ASSERT_TRUE(allocate_bit_buffer(static_cast<std::size_t>(width) * height / 8 + 1));
        print_band_mode = true;
        thick_points = false;
    }

    // Every set dot of the window, found by testing each one.
    static PixelSet band_dots() {
        // Only the window is searched, so dots beyond it would not show up in this set.
        PixelSet dots;
        for (ScreenCoord x = band_x0; x <= band_x1; ++x)
            for (ScreenCoord y = band_y0; y <= band_y1; ++y)
                if (band_test_bit(x, y)) dots.insert({static_cast<int>(x), static_cast<int>(y)});
        return dots;
    }

    // Both corners are part of the block.
    static PixelSet block(int x1, int y1, int x2, int y2) {
        PixelSet dots;
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) dots.insert({x, y});
        return dots;
    }

    // As a member it exists before SetUp runs, which start_display needs.
    ScriptedMachine machine_;
};

TEST_F(PrintBand, ADotsBitLiesColumnByColumnWithRowZeroInTheTopBit) {
    open_band(1.16, 2.4, 231, 512, 832);
    // 512 columns of 832 / 8 = 104 bytes are 53248, and open_band asks for one more.
    EXPECT_EQ(bit_buffer.size(), 53249u);
    const struct {
        ScreenCoord x, y;
        std::size_t byte;
        std::uint8_t mask;
    } cases[] = {
        {231, 0, 0, 0x80}, {231, 7, 0, 0x01}, {231, 9, 1, 0x40}, {232, 0, 104, 0x80}, {742, 831, 53247, 0x01},
    };
    // The byte is (x - x0) x 104 + y / 8 and the mask 80 shifted right by y modulo 8. For (742,
    // 831) that is 511 x 104 + 103 = 53247 with mask 01; for (231, 9) it is byte 1 with mask 40.
    for (const auto& dot : cases) {
        clear_band();
        band_set_bit(dot.x, dot.y, 15);
        for (std::size_t i = 0; i < bit_buffer.size(); ++i)
            ASSERT_EQ(bit_buffer[i], i == dot.byte ? dot.mask : 0) << dot.x << "," << dot.y << " byte " << i;
        EXPECT_TRUE(band_test_bit(dot.x, dot.y));
        band_set_bit(dot.x, dot.y, 0);
        EXPECT_FALSE(band_test_bit(dot.x, dot.y));
    }
}

TEST_F(PrintBand, TheWindowIsInclusiveAndNothingIsWrittenOutsideIt) {
    open_band(1.16, 2.4, 231, 512, 832);
    band_set_bit(742, 831, 15);
    // One dot past the right, left, bottom and top edge in turn.
    for (const Pixel& outside : {Pixel{743, 0}, Pixel{230, 5}, Pixel{300, 832}, Pixel{300, -1}})
        band_set_bit(outside.first, outside.second, 15);
    EXPECT_EQ(band_dots(), (PixelSet{{742, 831}}));
    EXPECT_FALSE(band_test_bit(743, 0));

    // A window wider than the bitmap writes only into the bitmap's bytes.
    clear_band();
    band_x1 = band_x0 + 2000;
    // The window now admits this dot, but its byte would be 1500 x 104 = 156000, far past the
    // bitmap. The thick point below starts at byte 62400, also past the end.
    band_set_bit(band_x0 + 1500, 3, 15);
    band_plot_thick(band_x0 + 600, 0, 15);
    for (const std::uint8_t byte : bit_buffer) ASSERT_EQ(byte, 0);
    EXPECT_EQ(bit_buffer.size(), 53249u);
}

TEST_F(PrintBand, AThickPointIsABlockOfTheScalesSize) {
    open_band(1.16, 2.4, 0, 64, 64);
    band_plot_thick(10, 20, 15);
    // Each side is the scale's whole part plus one: 1.16 gives 2 columns and 2.4 gives 3 rows.
    EXPECT_EQ(band_dots(), block(10, 20, 11, 22));
    thick_points = true;
    band_plot(30, 40, 15);
    band_plot(62, 63, 15);  // cut at the window's edge
    // Two whole blocks of 2 x 3, and of the third just columns 62 and 63 in row 63.
    EXPECT_EQ(band_dots().size(), 6u + 6u + 2u);
    thick_points = false;
    // With thick points off, one dot is cleared and its neighbour in the block stays.
    band_plot(10, 21, 0);  // colour 0 clears
    EXPECT_FALSE(band_test_bit(10, 21));
    EXPECT_TRUE(band_test_bit(11, 21));
}

TEST_F(PrintBand, ARefusedBitmapIsLeftEmpty) {
    // The allocation asks this hook first, so a shortage of memory can be played without using any
    // up.
    band_memory_available = [](std::size_t bytes) { return bytes < 1000; };
    EXPECT_FALSE(allocate_bit_buffer(53249));
    EXPECT_TRUE(bit_buffer.empty());
    EXPECT_TRUE(allocate_bit_buffer(999));
    EXPECT_EQ(bit_buffer.size(), 999u);
    // TearDown does not put the hook back, so it is done here for the tests that follow.
    band_memory_available = [](std::size_t) { return true; };
}

// The walk of the Part, step by step with its accumulator, over the whole line.
PixelSet walked_dots(ScreenPoint a, ScreenPoint b) {
    // Equal distances count as x-major. The two ends must differ, since the step below divides by
    // the distance along the major axis.
    const bool x_major = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
    ScreenCoord major_a = x_major ? a.x : a.y, minor_a = x_major ? a.y : a.x;
    ScreenCoord major_b = x_major ? b.x : b.y, minor_b = x_major ? b.y : b.x;
    // Walking from the low end makes the dots independent of the order in which the ends are
    // given.
    if (major_a > major_b) std::swap(major_a, major_b), std::swap(minor_a, minor_b);
    // The step is in 2000ths of a dot and truncated toward zero: (2, 3)-(6, 6) gives 3 / 4 x 2000
    // = 1500.
    const auto step = static_cast<int>(std::trunc(static_cast<double>(minor_b - minor_a) /
                                                  static_cast<double>(major_b - major_a) * 2000.0));
    PixelSet dots;
    int accumulator = 0;
    ScreenCoord minor = minor_a;
    // The dot is set before the accumulator moves. With step 1500 it runs 1500, then 3000 less
    // 2000, then 2500 less 2000, then 2000, so the rows are 3, 3, 4, 5, 6. One correction per dot
    // is enough because the step is at most 2000 either way.
    for (ScreenCoord major = major_a; major <= major_b; ++major) {
        dots.insert(x_major ? Pixel{static_cast<int>(major), static_cast<int>(minor)}
                            : Pixel{static_cast<int>(minor), static_cast<int>(major)});
        accumulator += step;
        if (accumulator >= 2000) ++minor, accumulator -= 2000;
        else if (accumulator <= -2000) --minor, accumulator += 2000;
    }
    return dots;
}

// Cuts a walk to the current window after the fact, so the cut cannot shift the walk's
// accumulator.
PixelSet inside_band(const PixelSet& dots) {
    PixelSet inside;
    for (const Pixel& dot : dots)
        if (dot.first >= band_x0 && dot.first <= band_x1 && dot.second >= band_y0 && dot.second <= band_y1)
            inside.insert(dot);
    return inside;
}

TEST_F(PrintBand, ALineIsScaledToDotsAndWalkedInEveryColour) {
    // The scales turn (1, 1) into (2, 3) and (3, 2) into (6, 6). XOR_COLOR sets dots like any
    // other colour but 0.
    open_band(2.0, 3.0, 0, 64, 64);
    // (1, 1)-(3, 2) becomes (2, 3)-(6, 6): step 1500, worked by hand.
    draw_line(1, 1, 3, 2, XOR_COLOR, Clip::none);
    EXPECT_EQ(band_dots(), (PixelSet{{2, 3}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}));
    clear_band();
    draw_line(5, 5, 5, 5, 4, Clip::none);  // one point
    EXPECT_EQ(band_dots(), (PixelSet{{10, 15}}));
    draw_line(5, 5, 5, 5, 0, Clip::none);
    EXPECT_TRUE(band_dots().empty());
    // Nothing of it reaches the screen.
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

TEST_F(PrintBand, ALongLineGivesInTheBandTheDotsOfItsWholeWalk) {
    open_band(4.68, 5.86, 1460, 512, 2040);
    const struct {
        ScreenPoint a, b;
    } cases[] = {{{-3000, 7}, {2000, 300}}, {{639, 0}, {0, 349}}, {{300, -900}, {330, 2000}}, {{-20000, 340}, {20000, 2}}};
    for (const auto& line : cases) {
        clear_band();
        draw_line(line.a.x, line.a.y, line.b.x, line.b.y, 15, Clip::none);
        // The ends are scaled before the walk. A line cut at the band's edge and walked from there
        // would start with an empty accumulator and could set other dots than its whole walk does.
        const ScreenPoint a = band_dot_of_pixel(line.a), b = band_dot_of_pixel(line.b);
        EXPECT_EQ(band_dots(), inside_band(walked_dots(a, b))) << line.a.x << "," << line.a.y;
    }
}

TEST_F(PrintBand, AClippedLineKeepsToTheMapAndTwentyPixelsAroundTheBand) {
    // Columns 100 to 163 are pixels 50 to 81.5 at scale 2; twenty more on each side give the box
    // named below.
    open_band(2.0, 3.0, 100, 64, 1200);
    // In pixels the band's box is x 30 .. 101: the line is cut there, then scaled, so its dots start at 60.
    draw_line(-100, 10, 1000, 10, 15, Clip::to_map);
    EXPECT_EQ(band_dots(), block(100, 30, 163, 30));
    clear_band();
    draw_line(40, 336, 60, 336, 15, Clip::to_map);  // below the map clip window
    draw_line(40, 336, 60, 336, 15, Clip::none);
    EXPECT_EQ(band_dots(), block(100, 1008, 120, 1008));
}

TEST_F(PrintBand, AHalfPixelLineIsScaledThenHalvedAndKeptToTheBandGrownByFive) {
    open_band(1.0, 1.0, 100, 64, 64);
    draw_line_half(0, 40, 1000, 40, 15, Clip::to_map);  // halved 0..500, cut to 95..168
    EXPECT_EQ(band_dots(), block(100, 20, 163, 20));
    clear_band();
    // On the screen a stroke that halves to one point draws nothing, but here it leaves a dot.
    draw_line_half(240, 10, 241, 11, 15, Clip::to_map);  // halves to one point: plotted in the band
    EXPECT_EQ(band_dots(), (PixelSet{{120, 5}}));

    open_band(2.0, 3.0, 0, 64, 64);
    // The order matters: halving 3 first would give 1 and then row 3, not 4.
    draw_line_half(3, 3, 9, 3, 15, Clip::to_map);  // scaled (6, 9)-(18, 9), halved (3, 4)-(9, 4)
    EXPECT_EQ(band_dots(), block(3, 4, 9, 4));
}

TEST_F(PrintBand, ADottedLineIsCutInPixelsThenScaledWithItsStepsFromTheLowEnd) {
    open_band(2.0, 1.0, 20, 64, 64);
    draw_dotted_line(0, 5, 60, 5, 15, 3, Clip::to_map);  // dots 0, 3, 6, ... 120 at row 5
    PixelSet expected;
    // The dots keep counting from the line's low end at 0, so the first in the window is 21, not
    // the window's edge 20, and the last is 81.
    for (int x = 21; x <= 83; x += 3) expected.insert({x, 5});
    EXPECT_EQ(band_dots(), expected);
}

TEST_F(PrintBand, AHalfPixelPointIsAThickDot) {
    open_band(1.16, 2.4, 0, 64, 64);
    plot_half_pixel(11, 7, 15);  // (12.76, 16.8) truncated and halved: (6, 8)
    EXPECT_EQ(band_dots(), block(6, 8, 7, 10));
    // Thickness is switched on for the one point and must be off again, or later lines would come
    // out thick.
    EXPECT_FALSE(thick_points);
}

TEST_F(PrintBand, MapTextIsThickAndItsErasedBackgroundClearsThickly) {
    open_band(1.0, 1.0, 0, 64, 64);
    map_text_size = TextSize::normal;
    // The stroke of I runs from (0, -5) to (0, 4): half pixels (28, 21)-(28, 33) for a cell at 10, 10.
    draw_map_char('I', 10, 10, 15, GlyphTurn::upright);
    // At scale 1.0 a thick point is 2 x 2, so column 14 with rows 10 to 16 grows to columns 14 and
    // 15 with rows 10 to 17.
    EXPECT_EQ(band_dots(), block(14, 10, 15, 17));
    EXPECT_FALSE(thick_points);

    clear_band();
    map_text_size = TextSize::small;
    draw_map_char('I', 10, 10, 15, GlyphTurn::upright);  // small text is thin
    for (const Pixel& dot : band_dots()) EXPECT_EQ(dot.first, 14);

    // Clearing can be seen only on set dots, so the whole bitmap is filled first.
    for (auto& byte : bit_buffer) byte = 0xFF;
    erase_text_background(10, 10, "AB");  // rows 10..17 from 10 to 26, each dot a 2 x 2 block
    const PixelSet cleared = block(10, 10, 27, 18);
    for (ScreenCoord x = 0; x < 64; ++x)
        for (ScreenCoord y = 0; y < 64; ++y)
            EXPECT_EQ(band_test_bit(x, y), !cleared.contains({static_cast<int>(x), static_cast<int>(y)})) << x << "," << y;
    EXPECT_FALSE(thick_points);
    // TearDown leaves the text size alone, so it is put back here.
    map_text_size = TextSize::normal;
}

TEST_F(PrintBand, NoFigureOfTheBandTouchesTheScreen) {
    open_band(1.0, 1.0, 100, 64, 64);
    draw_stroke_char('W', 110, 10, 15);
    draw_circle(120, 30, 10, 15, CircleFill::filled);
    draw_circle(120, 30, 12, 15, CircleFill::outline);
    draw_line(0, 0, 639, 335, XOR_COLOR, Clip::to_map);
    // This has to hold for the next line to mean anything: the figures were drawn, but into the
    // band.
    EXPECT_FALSE(band_dots().empty());
    EXPECT_TRUE(lit_pixels(machine_).empty());
}

}  // namespace
