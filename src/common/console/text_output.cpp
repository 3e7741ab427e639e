/*
 * Writes program output as text, either as full pages that stop for a key when they are full or as
 * messages that scroll inside the map frame. Both share text_row, the row the next line goes to,
 * so a caller resets the page or the message area before changing from one to the other. Lines can
 * also be echoed to the printer and the send area, as the console settings say. The rest are
 * helpers for tabs, padding, cursor and scrolling that other console code uses too.
 */
#include "common/console/text_output.h"

#include "common/console/console_settings.h"
#include "common/console/echoes.h"
#include "common/console/message_line.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/ega_registers.h"
#include "common/display/map_frame.h"
#include "platform/pc/graphics_library.h"

int text_row = TEXT_PAGE_FIRST_ROW;

namespace {

constexpr int MESSAGE_AREA_FIRST_ROW = 1;
constexpr int MESSAGE_AREA_LAST_ROW = 21;
constexpr int MESSAGE_AREA_FIRST_NEW_ROW = 3;
constexpr int MESSAGE_AREA_COLUMN = 1;
constexpr int MESSAGE_AREA_LAST_COLUMN = 78;
constexpr std::size_t MESSAGE_AREA_WIDTH = MESSAGE_AREA_LAST_COLUMN - MESSAGE_AREA_COLUMN + 1;
constexpr std::size_t TAB_STOP = 8;
constexpr std::size_t EXPANDED_LINE_LENGTH = 79;
constexpr std::uint8_t BLANK_ATTRIBUTE = 0;

void echo_line(std::string_view text) {
    if (console_settings.printer_echo) printer_echo_line(text);
    if (console_settings.send_area_echo) send_area_echo_line(text);
}

void write_at(int row, int column, std::string_view text) {
    set_cursor_pos(row, column);
    draw_text_color(text, console_settings.text_color);
}

// The wait comes before the clearing, so that the full page can be read first.
void start_next_page() {
    wait_any_key_line();
    set_cursor_pos(TEXT_PAGE_FIRST_ROW, 0);
    graphics_clear_screen();
    text_row = TEXT_PAGE_FIRST_ROW;
}

}  // namespace

void print_text_line(std::string_view text) {
    ega_reset_write_mode();
    // The echo gets the whole text as it came, with its tabs and before it is split into pieces.
    echo_line(text);
    std::string expanded(text);
    expand_tabs(expanded);
    // A long text goes on in further rows, and each piece may start a new page. An empty text
    // takes no row at all.
    for (std::size_t start = 0; start < expanded.size(); start += TEXT_PIECE_LENGTH) {
        // Tested before writing, so the prompt appears only when another line really follows a
        // full page.
        if (text_row > TEXT_PAGE_LAST_ROW) start_next_page();
        write_at(text_row, 0, std::string_view(expanded).substr(start, TEXT_PIECE_LENGTH));
        ++text_row;
    }
}

void print_message_line(std::string_view text) {
    ega_reset_write_mode();
    echo_line(text);
    const std::string_view shown = text.substr(0, MESSAGE_AREA_WIDTH);
    if (text_row < MESSAGE_AREA_LAST_ROW) {
        write_at(text_row, MESSAGE_AREA_COLUMN, shown);
        ++text_row;
        return;
    }
    // The scrolled window leaves out row 0 and columns 0 and 79, so what stands there does not
    // move.
    bios_scroll_up(1, MESSAGE_AREA_FIRST_ROW, MESSAGE_AREA_COLUMN, MESSAGE_AREA_LAST_ROW, MESSAGE_AREA_LAST_COLUMN);
    // Held at the last row, so that the next message scrolls as well.
    text_row = MESSAGE_AREA_LAST_ROW;
    write_at(text_row, MESSAGE_AREA_COLUMN, shown);
}

void reset_text_page() {
    text_row = TEXT_PAGE_FIRST_ROW;
    clear_graphics_screen();
}

void reset_message_area() {
    text_row = MESSAGE_AREA_FIRST_NEW_ROW;
    clear_graphics_screen();
    // Drawn after the clearing, which would otherwise wipe it out.
    draw_map_frame();
}

void output_line(OutputDestination destination, std::string_view text) {
    switch (destination) {
    case OutputDestination::printer: printer_echo_line(text); return;
    case OutputDestination::send_area: send_area_echo_line(text); return;
    // The screen goes through print_text_line and so still follows the echo settings; the two
    // cases above ignore them.
    case OutputDestination::screen: print_text_line(text); return;
    }
}

void expand_tabs(std::string& text) {
    // A text without tabs leaves here at any length; the cut at the end applies to expanded texts
    // only.
    if (text.find('\t') == std::string::npos) return;
    for (std::size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', tab)) {
        text[tab] = ' ';
        const std::size_t next = tab + 1;
        // The tab itself has become one blank, and this fills up to the next multiple of 8. A tab
        // at column 1 gives next = 2 and 6 more blanks, so the text goes on at column 8; a tab at
        // column 7 needs none.
        const std::size_t blanks = (TAB_STOP - next % TAB_STOP) % TAB_STOP;
        text.insert(next, blanks, ' ');
        tab = next + blanks;
    }
    if (text.size() > EXPANDED_LINE_LENGTH) text.resize(EXPANDED_LINE_LENGTH);
}

void pad_with_blanks(std::string& text, std::size_t length) {
    // Only lengthens: a text already longer than the length stays as it is.
    if (text.size() < length) text.append(length - text.size(), ' ');
}

void set_cursor_pos(int row, int column) { video_bios_set_cursor({row, column}); }

TextPosition get_cursor_pos() { return video_bios_cursor(); }

void bios_scroll_up(int lines, int top, int left, int bottom, int right) {
    video_bios_scroll_up(lines, BLANK_ATTRIBUTE, top, left, bottom, right);
}

void bios_scroll_down(int lines, int top, int left, int bottom, int right) {
    video_bios_scroll_down(lines, BLANK_ATTRIBUTE, top, left, bottom, right);
}
