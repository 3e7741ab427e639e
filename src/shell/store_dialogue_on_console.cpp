/*
 * Fills store_dialogue with small functions that pass each request on to the console, so that the
 * data store can speak to the user through that one table.
 */
#include "shell/store_dialogue_on_console.h"

#include <string_view>

#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "mapdata/store_dialogue.h"

void route_store_dialogue_to_console() {
    store_dialogue = {
        .notice = [](std::string_view text) { (void)show_message_wait(text); },
        .ask_yes_no = [](std::string_view question) { return ask_yes_no(question); },
        .ask_line =
            [](std::string_view prompt, std::size_t length) {
                show_prompt_line(prompt);
                std::string typed;
                // The key that ended the entry is dropped, so the store receives the text alone
                // and cannot tell from it how the entry ended.
                input_line(typed, static_cast<int>(length));
                return typed;
            },
        .show_note = [](std::string_view text) { show_status_message(text); },
        .show_progress = [](std::string_view text) { show_prompt_line(text); },
        .clear_note = [] { clear_status_line(); },
        .escape_pressed = [] { return check_key() == KEY_ESC; },
    };
}
