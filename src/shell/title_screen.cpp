/*
 * Draws the title picture in one pass: a cleared screen, the double box for the adapter in use,
 * the map frame, the text lines placed by row and column, and two lines in map text. The box comes
 * before the text because its blue filling on EGA would otherwise cover the name. Nothing here
 * waits for a key.
 */
#include "shell/title_screen.h"

#include <string_view>

#include "common/base/kept_value.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/ega_registers.h"
#include "common/display/frames.h"
#include "common/display/hspan.h"
#include "common/display/map_frame.h"
#include "common/display/map_text.h"
#include "common/console/text_output.h"
#include "platform/pc/video_bios.h"

namespace {

struct Outline {
    ScreenCoord x1, y1, x2, y2;
};

struct TitleBox {
    Outline inner;
    Outline outer;
};

constexpr TitleBox CGA_TITLE_BOX{{192, 20, 408, 52}, {188, 18, 412, 54}};
// The rows are the CGA ones times 14/8, so 20 becomes 35 and 52 becomes 91; the columns are the
// same.
constexpr TitleBox EGA_TITLE_BOX{{192, 35, 408, 91}, {188, 31, 412, 94}};
// The columns are the EGA ones times 9/8, so 192 becomes 216 and 408 becomes 459; the rows are the
// same.
constexpr TitleBox HERCULES_TITLE_BOX{{216, 35, 459, 91}, {212, 31, 463, 94}};

// The inside of the EGA box, filled blue.
constexpr ScreenCoord EGA_FILL_X1 = 193;
// One pixel inside the inner outline on each side, 193 to 407 within 192 to 408, so that the
// filling leaves the outline visible.
constexpr ScreenCoord EGA_FILL_X2 = 407;
constexpr ScreenCoord EGA_FILL_Y1 = 36;
constexpr ScreenCoord EGA_FILL_Y2 = 90;

struct TitleLine {
    int row;
    int column;
    std::string_view text;
};

// The five blanks on either side are written with the name, so its colour covers 17 cells.
constexpr std::string_view TITLE_NAME = "     KARTOVA     ";
constexpr TitleLine TITLE_SUBTITLE{9, 29, "The street map program"};
constexpr TitleLine TITLE_LINES[] = {
    {11, 25, "Streets, addresses and places"},
    {12, 27, "to search, route and print"},
    {13, 27, "on a CGA, EGA or Hercules"},
    {14, 29, "with keys or a mouse."},
};
constexpr int TITLE_NAME_ROW = 4;
constexpr int TITLE_NAME_COLUMN = 29;

// The two lines in map text stand below text row 16, column 4.
constexpr int MAP_TEXT_ROW = 16;
constexpr int MAP_TEXT_COLUMN = 4;
constexpr ScreenCoord MAP_TEXT_DROP = 40;
constexpr ScreenCoord MAP_TEXT_LINE_GAP = 8;
constexpr std::string_view MAP_TEXT_LINES[] = {"Press F1 in any menu for help.", "Q on the menu bar quits."};

const TitleBox& title_box() {
    if (adapter_is_cga()) return CGA_TITLE_BOX;
    if (adapter_is_ega()) return EGA_TITLE_BOX;
    // Also the answer for an adapter that is neither CGA nor EGA.
    return HERCULES_TITLE_BOX;
}

void draw_title_box() {
    const TitleBox& box = title_box();
    const bool ega = adapter_is_ega();
    const int lit = color_background;
    draw_box_outline(box.inner.x1, box.inner.y1, box.inner.x2, box.inner.y2, ega ? color_light_green : lit);
    draw_box_outline(box.outer.x1, box.outer.y1, box.outer.x2, box.outer.y2, ega ? color_yellow : lit);
    if (!ega) return;
    for (ScreenCoord y = EGA_FILL_Y1; y <= EGA_FILL_Y2; ++y) draw_hspan(EGA_FILL_X1, EGA_FILL_X2, y, color_blue);
}

void write_title_line(const TitleLine& line, int color) {
    set_cursor_pos(line.row, line.column);
    draw_text_color(line.text, color);
}

void draw_title_map_text() {
    // draw_map_text is given no colour, so pink is set in the shared map_text_color, for these
    // lines only.
    const KeptValue text_color{map_text_color, color_pink};
    const TextCellPixel start = text_cell_to_pixel(MAP_TEXT_ROW, MAP_TEXT_COLUMN);
    ScreenCoord y = start.y + MAP_TEXT_DROP;
    for (const std::string_view text : MAP_TEXT_LINES) {
        draw_map_text(start.x, y, text, 0.0, TextDrawing::draw, Clip::none);
        y += MAP_TEXT_LINE_GAP;
    }
}

}  // namespace

void show_title_screen() {
    clear_graphics_screen();
    draw_title_box();
    draw_map_frame();
    write_title_line({TITLE_NAME_ROW, TITLE_NAME_COLUMN, TITLE_NAME}, color_bright_white + ATTRIBUTE_XOR);
    write_title_line(TITLE_SUBTITLE, color_light_cyan);
    for (const TitleLine& line : TITLE_LINES) write_title_line(line, color_light_green);
    draw_title_map_text();
    // Comes last, after all the drawing, so that whatever draws next starts from the reset write
    // mode.
    ega_reset_write_mode();
}
