#include "common/console/line_editor.h"

#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/cell_text.h"

namespace {

bool is_printable(KeyCode key) { return key >= ' ' && key <= '~'; }

// The underline is inverted while the editor waits and put back when input comes; then the key, if any. A
// screen is shown only when the program waits, so a blink that inverted it back and forth on a timer would show
// the same underline at every wait, and only cost a present each time: the wait has no deadline, as the command
// loop's has none.
KeyCode blink_and_read_key() {
    draw_text_cursor(TextCursorShape::underline);
    const bool quit = wait_for_user();
    draw_text_cursor(TextCursorShape::underline);
    return quit ? KEY_ESC : get_input_key();
}

void write_highlighted(std::string_view text) { draw_text_attr(text, ATTRIBUTE_HIGHLIGHT); }

}  // namespace

KeyCode input_line(std::string& text, int max_length) {
    const TextPosition field = get_cursor_pos();
    write_highlighted(std::string(static_cast<std::size_t>(max_length), ' '));
    set_cursor_pos(field.row, field.column);
    text.clear();
    for (;;) {
        const KeyCode key = blink_and_read_key();
        if (key == KEY_ESC) {
            text.clear();
            return KEY_ESC;
        }
        if (key == KEY_ENTER) return KEY_ENTER;
        const TextPosition cursor = get_cursor_pos();
        if (is_printable(key) && static_cast<int>(text.size()) < max_length) {
            write_highlighted(std::string{static_cast<char>(key), ' '});
            set_cursor_pos(cursor.row, cursor.column + 1);
            text += static_cast<char>(key);
        } else if (key == KEY_BACKSPACE && !text.empty()) {
            text.pop_back();
            set_cursor_pos(cursor.row, cursor.column - 1);
            write_highlighted("  ");
            set_cursor_pos(cursor.row, cursor.column - 1);
        }
    }
}
