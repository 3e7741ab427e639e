#include "places/place_text_editor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/console/console_settings.h"
#include "common/console/echoes.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/screen_save.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/place_text_update.h"
#include "places/place_text_buffer.h"
#include "platform/files/appending.h"
#include "platform/pc/quit_requests.h"
#include "view/map_rendering.h"

bool editor_insert_mode = false;

namespace {

constexpr std::string_view PRINTER_NAME = "PRN";
constexpr int LAST_SCREEN_COLUMN = 79;
// Rows 0 to 22 show lines; the end marker may stand one row below them.
constexpr int EDITOR_SCREEN_ROWS = PLACE_TEXT_ROWS + 1;

// What each row of the editor's screen shows now, so that only changed rows are drawn again.
using ShownRows = std::array<std::string, EDITOR_SCREEN_ROWS>;

// A byte that the screen cannot show is shown as a blank, so that every character stands in its own column.
std::string as_shown(std::string_view line) {
    std::string shown(line);
    for (char& c : shown)
        if (!is_place_text_character(static_cast<unsigned char>(c))) c = ' ';
    return shown;
}

// The row's line, and the end marker written over its start on the row of line 101.
std::string row_text(const PlaceTextEditing& editing, int row) {
    const int first = editing.cursor.first;
    std::string text = row < PLACE_TEXT_ROWS ? as_shown(text_editor_get_line(editing.buffer, first + row)) : "";
    if (row == PLACE_TEXT_LAST_LINE - first) {
        if (text.size() < PLACE_TEXT_END_MARKER.size()) text.resize(PLACE_TEXT_END_MARKER.size());
        text.replace(0, PLACE_TEXT_END_MARKER.size(), PLACE_TEXT_END_MARKER);
    }
    return text;
}

void draw_row(int row, std::string_view text) {
    bios_scroll_up(0, row, 0, row, LAST_SCREEN_COLUMN);
    set_cursor_pos(row, 0);
    draw_text_color(text, console_settings.text_color);
}

void show_changed_rows(const PlaceTextEditing& editing, ShownRows& shown) {
    for (int row = 0; row < EDITOR_SCREEN_ROWS; ++row) {
        std::string text = row_text(editing, row);
        std::string& on_screen = shown[static_cast<std::size_t>(row)];
        if (text == on_screen) continue;
        draw_row(row, text);
        on_screen = std::move(text);
    }
}

void show_key_line() { show_status_message(PLACE_TEXT_KEY_LINE); }

// The lines on a cleared screen, saved, then the end marker and the key line.
void rebuild_screen(const PlaceTextEditing& editing, ShownRows& shown) {
    clear_graphics_screen();
    shown = {};
    for (int row = 0; row < PLACE_TEXT_ROWS; ++row) {
        std::string text = as_shown(text_editor_get_line(editing.buffer, editing.cursor.first + row));
        if (text.empty()) continue;
        draw_row(row, text);
        shown[static_cast<std::size_t>(row)] = std::move(text);
    }
    save_screen();
    show_changed_rows(editing, shown);
    show_key_line();
}

void send_block(const PlaceTextEditing& editing, std::string_view file_name) {
    const std::string block = place_text_block(editing.buffer.lines);
    if (append_to_file(file_name, std::span(reinterpret_cast<const std::uint8_t*>(block.data()), block.size()))) return;
    show_message_wait(PLACE_TEXT_OUTPUT_FAILED);
    show_key_line();
}

void send_to_printer(const PlaceTextEditing& editing) {
    show_prompt_line(PLACE_TEXT_TO_PRINTER);
    printer_echo_line(PLACE_TEXT_OUTPUT_SEPARATOR);
    send_block(editing, PRINTER_NAME);
}

void send_to_send_area(const PlaceTextEditing& editing) {
    show_prompt_line(PLACE_TEXT_TO_SEND_AREA);
    send_area_echo_line(PLACE_TEXT_OUTPUT_SEPARATOR);
    send_block(editing, SEND_AREA_FILE_NAME);
}

// The key's change of the text or the cursor; nothing for a key that changes neither.
std::optional<PlaceTextKey> text_key(KeyCode key) {
    switch (key) {
    case KEY_BACKSPACE: return PlaceTextKey::backspace;
    case KEY_ENTER: return PlaceTextKey::enter;
    case KEY_RIGHT: return PlaceTextKey::right;
    case KEY_LEFT: return PlaceTextKey::left;
    case KEY_UP: return PlaceTextKey::up;
    case KEY_DOWN: return PlaceTextKey::down;
    case KEY_HOME: return PlaceTextKey::home;
    case KEY_END: return PlaceTextKey::end;
    case KEY_PGUP: return PlaceTextKey::page_up;
    case KEY_PGDN: return PlaceTextKey::page_down;
    case KEY_INS: return PlaceTextKey::insert;
    case KEY_DEL: return PlaceTextKey::del;
    case function_key(5): return PlaceTextKey::open_line;
    case function_key(6): return PlaceTextKey::delete_line;
    default: return is_place_text_character(key) ? std::optional(PlaceTextKey::character) : std::nullopt;
    }
}

// Waits for a key or a mouse button with the text cursor shown at the cursor: an underline, and a line above it
// as well in overwrite mode.
KeyCode key_at_cursor(const PlaceTextEditing& editing) {
    set_cursor_pos(editing.cursor.row, editing.cursor.column);
    const TextCursorShape shape = editing.insert_mode ? TextCursorShape::underline : TextCursorShape::underline_and_top;
    draw_text_cursor(shape);
    const KeyCode key = wait_key();
    set_cursor_pos(editing.cursor.row, editing.cursor.column);
    draw_text_cursor(shape);
    return key;
}

// F7. With no place file chosen yet the user names one on a cleared screen first.
PlaceTextSave save_text(const PlaceTextEditing& editing, int place_index) {
    std::string typed;
    if (place_file_name.empty()) {
        reset_message_area();
        print_message_line(NO_PLACE_FILE_CHOSEN);
        typed = prompt_place_file_name();
        if (typed.empty()) return {};
    }
    return save_place_text(place_index, editing.buffer.lines, typed);
}

enum class EditorEnd { left, saved, saved_and_moved };

EditorEnd run_text_editor(PlaceTextEditing& editing, int place_index) {
    ShownRows shown;
    rebuild_screen(editing, shown);
    for (;;) {
        const KeyCode key = key_at_cursor(editing);
        if (key == KEY_ESC && quit_requested()) return EditorEnd::left;
        if (key == function_key(2)) return EditorEnd::left;
        if (const std::optional<PlaceTextKey> change = text_key(key)) {
            apply_place_text_key(editing, *change, static_cast<char>(key));
            show_changed_rows(editing, shown);
            if (change == PlaceTextKey::page_up || change == PlaceTextKey::page_down) show_key_line();
            if (change == PlaceTextKey::del) save_screen();
            continue;
        }
        switch (key) {
        case function_key(1):
            show_help_topic(HelpTopic::place_text_editor);
            rebuild_screen(editing, shown);
            break;
        case function_key(3): send_to_printer(editing); break;
        case function_key(4): send_to_send_area(editing); break;
        case function_key(7):
            if (const PlaceTextSave saved = save_text(editing, place_index); saved.saved)
                return saved.moved ? EditorEnd::saved_and_moved : EditorEnd::saved;
            rebuild_screen(editing, shown);
            break;
        case function_key(10): rebuild_screen(editing, shown); break;
        default: break;
        }
    }
}

}  // namespace

void edit_place_text(int place_index) {
    if (place_index < 0 || place_index >= place_count) return;
    PlaceTextEditing editing;
    editing.insert_mode = editor_insert_mode;
    switch (load_place_text(editing.buffer, place_index)) {
    case PlaceTextLoad::loaded: break;
    case PlaceTextLoad::cannot_read: return;
    case PlaceTextLoad::too_many_lines: show_message_wait(PLACE_TEXT_BUFFER_TOO_SMALL); return;
    }
    const EditorEnd end = run_text_editor(editing, place_index);
    editor_insert_mode = editing.insert_mode;
    // A place that moved has its name placed anew, where a redraw that keeps the labels would leave it behind.
    if (end == EditorEnd::saved_and_moved)
        redraw_map();
    else
        redraw_map_keep_labels();
}
