/*
 * Writes text at the BIOS text cursor and chooses for each adapter how a highlight is made. Plain
 * text goes character by character through the video BIOS. Highlights combine pixel drawing with
 * text: Hercules inverts cells already written, while CGA and EGA fill a bar first and put the
 * text on it. The pixel position is always worked out from the text cursor, so a caller sets the
 * cursor before calling.
 */
#include "common/display/cell_text.h"

#include "common/base/kept_value.h"
#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/ega_registers.h"
#include "common/display/hspan.h"
#include "common/display/map_text.h"
#include "common/display/pen.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/video_bios.h"

namespace {

constexpr int LAST_COLOR_ATTRIBUTE = 15;
constexpr int CGA_BAR_ROWS = 8;
constexpr int CGA_LIT = 1;
constexpr int CGA_TEXT_ATTRIBUTE = 15;
constexpr int CELL_ROWS_14 = 14;
constexpr int EGA_CELL_WIDTH = 8;
constexpr int HERCULES_CELL_WIDTH = 9;
constexpr int EGA_YELLOW_ATTRIBUTE = 1;

bool is_color_attribute(int attribute) { return attribute >= 0 && attribute <= LAST_COLOR_ATTRIBUTE; }

bool is_printable(char character) { return character >= ' ' && character <= '~'; }

int text_width(std::string_view text, int cell_width) { return static_cast<int>(text.size()) * cell_width; }

// Column 79 is followed by column 0 of the next row; the row has no limit here and nothing
// scrolls.
void move_cursor_on(TextPosition& cursor) {
    if (++cursor.column >= TEXT_COLUMNS) cursor = {cursor.row + 1, 0};
}

// Hercules inverts the cells after writing the text plain, one column past them as it always has.
void write_inverted_hercules_text(std::string_view text) {
    // Read before the text is written, because the inversion needs the cell where the text began.
    const TextPosition start = video_bios_cursor();
    write_standard_output(text);
    const TextCellPixel cell = text_cell_to_pixel(start.row, start.column);
    for (int row = 0; row < CELL_ROWS_14; ++row)
        draw_hspan(cell.x, cell.x + text_width(text, HERCULES_CELL_WIDTH), cell.y + row, XOR_COLOR);
}

// CGA's two colours leave no room for a coloured text: a lit bar with the text drawn dark in the map font.
void draw_cga_highlight(std::string_view text) {
    const TextPosition cursor = video_bios_cursor();
    const TextCellPixel cell = text_cell_to_pixel(cursor.row, cursor.column);
    graphics_set_color(CGA_LIT);
    for (int row = 0; row < CGA_BAR_ROWS; ++row) {
        pen_move_to(cell.x, cell.y + row);
        pen_line_to(cell.x + text_width(text, EGA_CELL_WIDTH) - 1, cell.y + row);
    }
    // Map text takes its colour from this variable, and 0 gives dark letters on the lit bar.
    const KeptValue text_color{map_text_color, 0};
    draw_map_text(cell.x, cell.y, text, 0.0, TextDrawing::draw, Clip::none);
    // The text was drawn as pixels, so the cursor is moved past it by hand, without a wrap at the
    // end of the row.
    video_bios_set_cursor({cursor.row, cursor.column + static_cast<int>(text.size())});
}

// The cells are filled with the background, attribute >> 4, and the text is XORed onto it.
void draw_ega_highlight(std::string_view text, int attribute) {
    const TextPosition cursor = video_bios_cursor();
    const TextCellPixel cell = text_cell_to_pixel(cursor.row, cursor.column);
    for (int row = 0; row < CELL_ROWS_14; ++row)
        draw_hspan(cell.x, cell.x + text_width(text, EGA_CELL_WIDTH) - 1, cell.y + row, attribute >> 4);
    // The highlight 10 * 16 + 11 = 171 fills the cells with colour 10 and XORs colour 11 onto
    // them, so the letters end up in colour 10 XOR 11 = 1. The bar must come first, or it would
    // cover the text.
    write_text_attr(text, (attribute & ATTRIBUTE_COLOR_BITS) + ATTRIBUTE_XOR);
}

}  // namespace

void write_text_attr(std::string_view text, int attribute) {
    // Only Hercules passes the first two tests; CGA and EGA go on to the loop with any attribute.
    if (!adapter_is_cga() && !adapter_is_ega() && !is_color_attribute(attribute)) {
        write_inverted_hercules_text(text);
        return;
    }
    TextPosition cursor = video_bios_cursor();
    for (const char character : text) {
        if (character == '\n') {
            cursor = {cursor.row + 1, 0};
        } else if (is_printable(character)) {
            // The BIOS writes a character without moving the cursor, so the position is tracked
            // here, set before each character and set once more after the loop.
            video_bios_set_cursor(cursor);
            video_bios_write_char(static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(attribute & 0xFF), 1);
            move_cursor_on(cursor);
        }
    }
    video_bios_set_cursor(cursor);
}

void draw_text_attr(std::string_view text, int attribute) {
    if (adapter_is_cga()) {
        if (is_color_attribute(attribute)) {
            write_text_attr(text, CGA_TEXT_ATTRIBUTE);
        } else if (!text.empty()) {
            // An empty text is kept out because its bar would end one pixel left of its start.
            draw_cga_highlight(text);
        }
        return;
    }
    if (!adapter_is_ega()) {
        write_text_attr(text, attribute);
        return;
    }
    // Attribute 1 cannot be had as colour 1 through this function on EGA; write_text_attr and
    // draw_text_color take it unchanged.
    if (attribute == EGA_YELLOW_ATTRIBUTE) attribute = color_yellow;
    if (attribute == ATTRIBUTE_HIGHLIGHT) attribute = color_orange * 16 + color_light_cyan;
    if (is_color_attribute(attribute)) {
        write_text_attr(text, attribute);
    } else if (!text.empty()) {
        draw_ega_highlight(text, attribute);
    }
}

void draw_text_color(std::string_view text, int color) {
    // Earlier direct drawing may have left another write mode or mask in the EGA registers, which
    // would spoil the letters.
    ega_reset_write_mode();
    write_text_attr(text, color);
}
