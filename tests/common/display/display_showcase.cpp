// Draws a test screen of each adapter and saves it as a PNG, for a person to look at: lines, circles, one-way
// arrows, railroads, map text at three sizes and several slopes, the north arrow, highlighted text and an
// address marker. Run: display-showcase FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/display/cell_text.h"
#include "common/display/circles.h"
#include "common/display/frames.h"
#include "common/display/lines.h"
#include "common/display/map_symbols.h"
#include "common/display/map_transform.h"
#include "common/display/stroke_font_table.h"
#include "display_fixture.h"
#include "platform/pc/video_bios.h"

namespace {

// The layout is made for EGA's 335 map rows; the other screens take it scaled to their map area's height.
int row(int ega_row) { return ega_row * map_clip_y2 / 335; }

// Each call needs the display started already, because row() reads the current adapter's
// map_clip_y2. The fan begins vertical, ending at (20, row(120)), and opens to the shallow line to
// (130, row(32)), so the line code is seen stepping along both axes.
void draw_lines_and_circles() {
    for (int i = 0; i < 12; ++i) draw_line(20, row(20), 20 + 10 * i, row(120 - 8 * i), color_yellow, Clip::to_map);
    draw_line(150, row(20), 260, row(120), XOR_COLOR, Clip::to_map);
    draw_line(150, row(120), 260, row(20), XOR_COLOR, Clip::to_map);
    draw_line(150, row(70), 260, row(70), XOR_COLOR, Clip::to_map);
    draw_dotted_line(20, row(130), 260, row(140), color_white, 4, Clip::to_map);
    draw_line4(20, row(150), 260, row(160), color_red, color_yellow, color_red, color_yellow, Clip::to_map);
    // Only the centre goes through row(); radii stay in pixels. On CGA, where map_clip_y2 is 191,
    // row(60) is 34, so the circle of radius 30 still has its top 4 rows below the screen's edge.
    for (const int radius : {5, 15, 30}) draw_circle(330, row(60), radius, color_light_cyan, CircleFill::outline);
    draw_circle(420, row(60), 25, color_pink, CircleFill::filled);
    draw_circle(500, row(60), 12, XOR_COLOR, CircleFill::outline);
}

// One rail is nearly level, one vertical and one steeply slanted, to show the ties lying across
// each direction.
void draw_railroads() {
    draw_railroad_line(300, row(120), 620, row(135), color_brown, Clip::to_map);
    draw_railroad_line(610, row(20), 610, row(110), color_brown, Clip::to_map);
    draw_railroad_line(540, row(20), 580, row(110), color_brown, Clip::to_map);
}

// A star of one-way streets around map point (1100, 1250), one pixel a map unit across.
void draw_oneway_streets() {
    // The last number is the vertical scale, with 65536 for one pixel a unit. On CGA it becomes
    // 65536 * 191 / 335 = 37365, about 0.57 pixel a unit, which shrinks the star as row() shrinks
    // the rest.
    map_view = {{1000, 1000, 1640, 1350}, 65536, 65536 * map_clip_y2 / 335};
    const Point from{1110, 1240};
    // The street straight down is 80 units long and still covers about 45 rows on CGA, enough for
    // the 40-pixel length test below.
    const Point ends[] = {{1200, 1240}, {1180, 1300}, {1110, 1320}, {1040, 1300}, {1020, 1240}, {1050, 1180}, {1170, 1185}};
    for (const Point end : ends) {
        // The line wants screen coordinates, while the arrow is given the map points themselves.
        const ScreenPoint a = map_to_screen(from), b = map_to_screen(end);
        draw_line(a.x, a.y, b.x, b.y, color_white, Clip::to_map);
        draw_oneway_arrow(from, end, TRAFFIC_A_TO_B, ArrowLength::longer_than_40_pixels);
    }
    // The segment lies along the star's west and east streets and points east, so LEFT is the
    // north side, above the street. The cross inverts the screen, so a second identical call would
    // remove it.
    draw_address_marker(MarkerDrawing::draw, {1020, 1240}, {1200, 1240}, {1150, 1240}, "LEFT", "123", 300);
}

// draw_map_text takes its size and colour from the shared map_text_size and map_text_color, so
// both must be set before a call and hold until changed.
void draw_texts() {
    const TextSize sizes[] = {TextSize::small, TextSize::normal, TextSize::large};
    int y = row(260);
    for (const TextSize size : sizes) {
        map_text_size = size;
        map_text_color = color_bright_white;
        draw_map_text(20, y, "MAIN ST 0123", 0.0, TextDrawing::draw, Clip::to_map);
        // These steps are plain pixels, not scaled ones: on CGA the three lines are placed at 148,
        // 162 and 176.
        y += size == TextSize::large ? 26 : 14;
    }
    map_text_size = TextSize::normal;
    map_text_color = color_light_green;
    draw_map_text(260, row(170), "SLOPE 3", 3.0, TextDrawing::draw, Clip::to_map);
    draw_map_text(390, row(160), "DOWN", 1001.0, TextDrawing::draw, Clip::to_map);
    draw_map_text(430, row(300), "UPWARD", -20.0, TextDrawing::draw, Clip::to_map);
    map_text_size = TextSize::small;
    draw_map_text(500, row(170), "SMALL SLOPE 2", 2.0, TextDrawing::draw, Clip::to_map);
    map_text_size = TextSize::large;
    draw_map_text(300, row(200), "LARGE 1", 1.0, TextDrawing::draw, Clip::to_map);
    map_text_size = TextSize::normal;
    // The minus sign asks for the inverted style; the colour itself is still yellow.
    map_text_color = -color_yellow;
    draw_map_text(300, row(300), "INVERTED", 0.0, TextDrawing::draw, Clip::to_map);
    map_text_size = TextSize::large;
    // Without this the north arrow would take over the negated yellow.
    map_text_color = color_bright_white;
    // The arrow is a glyph of the stroke font, passed as a one-character string with its closing
    // zero. The cast is needed because braces refuse a constant that does not fit in char.
    const char north[] = {static_cast<char>(STROKE_NORTH_ARROW), 0};
    draw_map_text(590, row(270), north, 0.0, TextDrawing::draw, Clip::to_map);
    map_text_size = TextSize::normal;
}

// The text calls take no position, so the cursor is first put at the start of the last text row.
void draw_highlights() {
    video_bios_set_cursor({TEXT_ROWS - 1, 0});
    draw_text_attr(" Map ", ATTRIBUTE_HIGHLIGHT);
    draw_text_attr(" Search ", 1);
    draw_text_color(" Places ", color_light_cyan);
    draw_text_attr(" Routes ", ATTRIBUTE_HIGHLIGHT);
}

}  // namespace

// Returns 2 for a wrong argument count, 1 at the first picture that cannot be written, which skips
// the remaining adapters, and 0 when all three are saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: display-showcase FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    ScriptedMachine machine;
    for (const Adapter adapter : {Adapter::cga, Adapter::ega, Adapter::hercules}) {
        // This must come before any drawing, since the layout and the map scale follow the
        // adapter's map_clip_y2.
        start_display(adapter);
        draw_map_frame();
        draw_lines_and_circles();
        draw_railroads();
        draw_oneway_streets();
        draw_texts();
        draw_highlights();
        const std::filesystem::path file = folder / (std::string(adapter_name(adapter)) + ".png");
        if (!machine.save_png(file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
