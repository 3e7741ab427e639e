/*
 * Carries out the BIOS text services on a screen made of pixels, with one text cursor shared by
 * the character services and the standard output. In the graphics modes a character goes from its
 * glyph through draw_cell to single pixels, and scrolling copies pixel rows inside a window. In
 * the start-up mode characters go to the terminal instead and scrolling does nothing. A successful
 * mode switch puts the cursor back at row 0, column 0.
 */
#include "platform/pc/video_bios.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/pc/text_font.h"
#include "platform/pc/video_pixels.h"

namespace {

// May lie off the screen, since video_bios_set_cursor stores any position; drawing must therefore
// ask cell_on_screen first.
TextPosition cursor;

// The terminal as the screen of the start-up mode: a line that has been begun is ended before the cursor goes
// to another row, and when the program ends.
bool terminal_line_begun = false;

// Can be called at any time: the flag makes it do nothing unless characters were written since the
// last line end.
void end_terminal_line() {
    if (!terminal_line_begun) return;
    std::fputc('\n', stdout);
    std::fflush(stdout);
    terminal_line_begun = false;
}

void write_to_terminal(std::uint8_t character) {
    // Initialising a static local registers the exit handler once, at the first character written,
    // so a program that writes nothing to the terminal registers none.
    static const bool line_end_at_exit = std::atexit(end_terminal_line) == 0;
    (void)line_end_at_exit;
    std::fputc(character, stdout);
    std::fflush(stdout);
    terminal_line_begun = true;
}

bool cell_on_screen(TextPosition cell) {
    return cell.row >= 0 && cell.row < TEXT_ROWS && cell.column >= 0 && cell.column < TEXT_COLUMNS;
}

// Limits the colour instead of masking it, so a bright attribute stays visible on a two-colour
// screen: 07h gives colour 1 on CGA, 7 on EGA.
int attribute_color(std::uint8_t attribute) {
    const int color = attribute & ATTRIBUTE_COLOR_BITS;
    return std::min(color, screen_geometry().largest_color);
}

// Draws one cell: the glyph's lit pixels in the colour, the others in colour 0, or with xor the colour XORed
// onto the lit pixels only. An empty glyph is a blank cell.
void draw_cell(TextPosition cell, std::span<const std::uint8_t> glyph, int color, bool xor_glyph) {
    const ScreenGeometry geometry = screen_geometry();
    const int left = cell.column * geometry.cell_width;
    const int top = cell.row * geometry.cell_height;
    // On Hercules row 24 starts at pixel row 336 and would end at 350; the limit of 348 leaves 12
    // rows and keeps the pixel writes on the screen.
    const int bottom = std::min(top + geometry.cell_height, geometry.height);
    for (int y = top; y < bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y - top);
        // Rows past the glyph's end count as dark, which also makes an empty glyph a blank cell.
        const std::uint8_t bits = row < glyph.size() ? glyph[row] : 0;
        for (int column = 0; column < geometry.cell_width; ++column) {
            const bool lit = column < 8 && ((bits << column) & 0x80);
            if (xor_glyph) {
                if (lit) xor_screen_pixel(left + column, y, color);
            } else {
                write_screen_pixel(left + column, y, lit ? color : 0);
            }
        }
    }
    mark_screen_changed();
}

// Rows below the screen all count as row TEXT_ROWS, where nothing is drawn.
void next_row() { cursor = {std::min(cursor.row + 1, TEXT_ROWS), 0}; }

struct PixelWindow {
    int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
};

// Moves the window's pixel rows by shift rows (up when negative) and fills the rows left free.
void shift_window_rows(const PixelWindow& window, int shift, int fill_color) {
    const int height = window.bottom - window.top + 1;
    const bool up = shift < 0;
    for (int i = 0; i < height; ++i) {
        // The copy is done in place, so each source row must be read before it is overwritten:
        // moving up works from the top down, moving down from the bottom up. With shift -8, the
        // top row reads top + 8, which is itself written eight steps later.
        const int y = up ? window.top + i : window.bottom - i;
        const int source = y - shift;
        const bool from_window = source >= window.top && source <= window.bottom;
        for (int x = window.left; x <= window.right; ++x)
            write_screen_pixel(x, y, from_window ? read_screen_pixel(x, source) : fill_color);
    }
    mark_screen_changed();
}

// Limits the window to the screen in cells, then turns it into inclusive pixel bounds. On CGA,
// rows 1 to 3 and columns 0 to 9 become pixel rows 8 to 31 and pixel columns 0 to 79; one line up
// is then a shift of -8.
void scroll_window(int lines, std::uint8_t blank_attribute, int top, int left, int bottom, int right, bool up) {
    if (video_mode() == VideoMode::start_up) return;
    top = std::max(top, 0), left = std::max(left, 0);
    bottom = std::min(bottom, TEXT_ROWS - 1), right = std::min(right, TEXT_COLUMNS - 1);
    if (top > bottom || left > right) return;
    const ScreenGeometry geometry = screen_geometry();
    const PixelWindow window{left * geometry.cell_width, top * geometry.cell_height,
                             (right + 1) * geometry.cell_width - 1,
                             std::min((bottom + 1) * geometry.cell_height, geometry.height) - 1};
    if (window.top > window.bottom) return;
    const int rows = bottom - top + 1;
    // Moving by all rows blanks the window, because every source row then falls outside it. The
    // count is compared with the rows left after limiting, not with those the caller asked for.
    const int moved = lines <= 0 || lines > rows ? rows : lines;
    const int shift = moved * geometry.cell_height;
    shift_window_rows(window, up ? -shift : shift, attribute_color(blank_attribute));
}

}  // namespace

bool video_bios_set_mode(std::uint8_t bios_mode) {
    switch (bios_mode) {
    case BIOS_MODE_CGA_640X200: return video_bios_switch_mode(VideoMode::cga);
    case BIOS_MODE_EGA_640X350: return video_bios_switch_mode(VideoMode::ega);
    case BIOS_MODE_COLOR_TEXT:
    case BIOS_MODE_MONOCHROME_TEXT: return video_bios_switch_mode(VideoMode::start_up);
    default: return false;
    }
}

bool video_bios_switch_mode(VideoMode mode) {
    // On a refusal the cursor keeps its place, as the old mode is still shown.
    if (!switch_video_mode(mode)) return false;
    cursor = {};
    return true;
}

void video_bios_set_cursor(TextPosition position) {
    // The terminal cannot place a cursor, so only a change of row has an effect there; a new
    // column in the same row is stored but prints nothing.
    if (video_mode() == VideoMode::start_up && position.row != cursor.row) end_terminal_line();
    cursor = position;
}

TextPosition video_bios_cursor() { return cursor; }

void video_bios_select_page(int page) { select_displayed_page(page); }

void video_bios_scroll_up(int lines, std::uint8_t blank_attribute, int top, int left, int bottom, int right) {
    scroll_window(lines, blank_attribute, top, left, bottom, right, true);
}

void video_bios_scroll_down(int lines, std::uint8_t blank_attribute, int top, int left, int bottom, int right) {
    scroll_window(lines, blank_attribute, top, left, bottom, right, false);
}

void video_bios_write_char(std::uint8_t character, std::uint8_t attribute, int count) {
    if (video_mode() == VideoMode::start_up) {
        for (int i = 0; i < count; ++i) write_to_terminal(character);
        return;
    }
    const std::span<const std::uint8_t> glyph = text_glyph(text_font_for(video_mode()), character);
    const bool xor_glyph = (attribute & ATTRIBUTE_XOR) != 0;
    // Leaves early because there are no lit pixels to invert, and so does not mark the screen
    // changed.
    if (xor_glyph && glyph.empty()) return;
    for (int i = 0; i < count; ++i) {
        const TextPosition cell{cursor.row, cursor.column + i};
        // Copies stop at the right edge and do not wrap: from column 78 a count of 5 draws two
        // cells.
        if (!cell_on_screen(cell)) break;
        draw_cell(cell, glyph, attribute_color(attribute), xor_glyph);
    }
}

void write_standard_output(std::string_view text) {
    if (video_mode() == VideoMode::start_up) {
        for (const char character : text) write_to_terminal(static_cast<std::uint8_t>(character));
        return;
    }
    const TextFont& font = text_font_for(video_mode());
    const int color = screen_geometry().largest_color;
    for (const char character : text) {
        if (character == '\n') {
            next_row();
            continue;
        }
        if (character == '\r') {
            cursor.column = 0;
            continue;
        }
        // Off the screen the drawing is skipped, yet the cursor still moves on.
        if (cell_on_screen(cursor)) draw_cell(cursor, text_glyph(font, static_cast<std::uint8_t>(character)), color, false);
        // The wrap comes right after column 79 is filled, so a line feed that follows goes down
        // one row more.
        if (++cursor.column >= TEXT_COLUMNS) next_row();
    }
}
