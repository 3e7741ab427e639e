/*
 * Writes to the one text row below the map in two ways: plain prompts and status texts are drawn
 * here directly, while notices and questions are joined to their suffix and handed to
 * command_prompt, whose key is the answer. Direct writes first blank the row, so no rest of a
 * longer text stays behind. The text cursor is shared with the rest of the console, and what each
 * function leaves it at is part of its contract.
 */
#include "common/console/message_line.h"

#include "common/console/command_bar.h"
#include "common/console/console_settings.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/ega_registers.h"
#include "common/display/lines.h"

namespace {

constexpr int LAST_COLUMN = 79;
// The text cursor's lines within a cell: the underline in its last pixel row, 8 or 9 pixels wide.
constexpr int CGA_UNDERLINE_ROW = 7;
constexpr int CGA_CURSOR_WIDTH = 7;
constexpr int UNDERLINE_ROW = 13;
constexpr int CURSOR_WIDTH = 8;

std::string cut_to_message_line(std::string_view text, std::string_view suffix) {
    std::string line(text);
    line += suffix;
    // The cut takes the end of the joined line, suffix included: a notice of up to 61 characters
    // keeps its 18-character suffix whole, a question of up to 69 its 10-character one.
    if (line.size() > MESSAGE_LINE_LENGTH) line.resize(MESSAGE_LINE_LENGTH);
    return line;
}

}  // namespace

void clear_status_line() {
    ega_reset_write_mode();
    // A scroll by 0 lines is the video BIOS's way to blank a whole rectangle, here a single row.
    bios_scroll_up(0, MESSAGE_LINE_ROW, 0, MESSAGE_LINE_ROW, LAST_COLUMN);
}

void show_prompt_line(std::string_view text) {
    clear_status_line();
    set_cursor_pos(MESSAGE_LINE_ROW, 0);
    draw_text_color(text, console_settings.text_color);
}

void show_status_message(std::string_view text) {
    // Kept because clearing and drawing here move the cursor, and a status text may appear while
    // other output is under way.
    const TextPosition cursor = get_cursor_pos();
    clear_status_line();
    set_cursor_pos(MESSAGE_LINE_ROW, 0);
    draw_text_attr(text, ATTRIBUTE_HIGHLIGHT);
    set_cursor_pos(cursor.row, cursor.column);
}

void wait_any_key_line() {
    show_prompt_line(CONTINUE_PROMPT);
    wait_key_or_click();
    clear_status_line();
}

KeyCode show_message_wait(std::string_view text) {
    return command_prompt(BarChoice::any_key, cut_to_message_line(text, NOTICE_SUFFIX));
}

bool ask_yes_no(std::string_view question) {
    return command_prompt(BarChoice::any_key, cut_to_message_line(question, QUESTION_SUFFIX)) == 'Y';
}

bool read_yes_key() {
    const KeyCode key = wait_key();
    return key == 'Y' || key == 'y';
}

void draw_text_cursor(TextCursorShape shape) {
    const TextPosition cursor = get_cursor_pos();
    const TextCellPixel cell = text_cell_to_pixel(cursor.row, cursor.column);
    const int width = adapter_is_cga() ? CGA_CURSOR_WIDTH : CURSOR_WIDTH;
    const int underline = adapter_is_cga() ? CGA_UNDERLINE_ROW : UNDERLINE_ROW;
    // Drawn in XOR, so a second call with the same shape removes the line, but only while the text
    // cursor is still at the same cell.
    draw_line(cell.x, cell.y + underline, cell.x + width, cell.y + underline, XOR_COLOR, Clip::none);
    if (shape == TextCursorShape::underline_and_top)
        draw_line(cell.x, cell.y, cell.x + width, cell.y, XOR_COLOR, Clip::none);
}
