/*
 * Turns keys into commands: each round of the loop takes one key from the cursor loop and runs its
 * command to the end, then the next round starts. Commands shared with other cursor loops get the
 * key first, and the switch here sees only what they leave. Most cases finish by drawing the menu
 * bar again, since the command may have used the message line. The bar shown is held in main_bar,
 * which the switching and the drawing share.
 */
#include "shell/command_loop.h"

#include <string>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/text_output.h"
#include "common/display/map_frame.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"
#include "editing/editor_menu.h"
#include "editing/file_commands_menu.h"
#include "editing/setup_options.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/quit_requests.h"
#include "places/place_search_menu.h"
#include "printing/print_map.h"
#include "routing/route_menu.h"
#include "routing/route_points.h"
#include "search/cursor_position.h"
#include "search/identify.h"
#include "search/move_cursor.h"
#include "search/street_search_menu.h"
#include "shell/clear_memory.h"
#include "shell/dos_shell.h"
#include "shell/label_screen.h"
#include "view/cursor_loop.h"
#include "view/cursor_loop_commands.h"
#include "view/map_rendering.h"
#include "view/view_control.h"
#include "view/view_window.h"

std::uint8_t main_bar = 1;

namespace {

constexpr std::uint8_t SECOND_BAR = 2;

const std::vector<std::string> HELP_BOX_TITLES = {" --- Help Information ---", "Choose a topic:"};
const std::vector<std::string> HELP_BOX_ITEMS = {"1. Using commands", "2. The keyboard", "3. List of commands",
                                                 "4. None of the above"};

// The bar must be drawn first, because that is also what parses the items among which the key is
// then looked for.
void show_bar_highlighting(KeyCode key) {
    show_main_menu_bar();
    menu_bar_highlight_key(key);
}

void show_help_box() {
    KeyCode choice = KEY_NONE;
    {
        // The inner block ends the popup level before a help topic is shown; only the choice
        // outlives it.
        const PopupLevel level;
        choice = popup_menu(HELP_BOX_TITLES, HELP_BOX_ITEMS);
    }
    switch (choice) {
    case '1': show_help_topic(HelpTopic::using_commands); break;
    case '2': show_help_topic(HelpTopic::keyboard); break;
    case '3': show_help_topic(HelpTopic::list_of_commands); break;
    // Item 4 and any other key show no topic and go straight to restoring the screen.
    default: break;
    }
    restore_screen();
}

enum class LoopGoesOn : bool { no, yes };

const CursorLoopBars MAIN_BARS{
    .switch_bar = [] {
        // Only counts up. From bar 2 this gives 3, which show_main_menu_bar turns back into 1, so
        // that function has to run before the value is relied on.
        ++main_bar;
        // The highlighted item belongs to the bar just left, so the other one starts at its first
        // item.
        command_bar.item = 1;
    },
    .take_bar_after_view_change = [] {},
    .show_highlighting = show_bar_highlighting,
};

LoopGoesOn run_command(KeyCode key) {
    // A key handled here never reaches the switch, so a case added below for a shared key would
    // have no effect.
    if (run_shared_cursor_command(key, MAIN_BARS)) return LoopGoesOn::yes;
    switch (key) {
    case KEY_F1:
        show_help_box();
        show_bar_highlighting(key);
        break;
    case 'P':
        place_search_menu();
        show_bar_highlighting(key);
        break;
    case 'S':
        street_search_menu();
        // The picture comes back before the bar is drawn, so that the bar ends up on top of it.
        restore_screen();
        show_bar_highlighting(key);
        break;
    case 'I':
        identify_under_cursor();
        erase_last_text();
        show_bar_highlighting(key);
        break;
    case 'M':
        (void)move_cursor();
        clear_status_line();
        show_bar_highlighting(key);
        break;
    case 'R':
        // The route menu starts from a restored screen, and prepare_route has to run before it.
        // The second restore follows the menu.
        restore_screen();
        prepare_route();
        route_menu();
        restore_screen();
        show_bar_highlighting(key);
        break;
    case '*':
        print_map();
        show_bar_highlighting(key);
        break;
    case 'E':
        editor_menu();
        show_bar_highlighting(key);
        break;
    case 'F':
        file_commands_menu();
        restore_screen();
        show_bar_highlighting(key);
        break;
    case 'O':
        setup_menu();
        show_bar_highlighting(key);
        break;
    case 'L':
        clear_status_line();
        label_screen();
        show_bar_highlighting(key);
        break;
    case 'D':
        dos_shell();
        show_bar_highlighting(key);
        break;
    case '+':
        show_cursor_position();
        show_bar_highlighting(key);
        break;
    case '$':
        clear_memory();
        // Unlike the other commands, this one draws the bar without moving the highlight to its
        // key.
        show_main_menu_bar();
        break;
    case 'Q':
        // The one way for a command to end the loop. Any answer but yes restores the screen and
        // carries on.
        if (ask_yes_no(QUIT_QUESTION)) return LoopGoesOn::no;
        restore_screen();
        show_bar_highlighting(key);
        break;
    default: break;
    }
    return LoopGoesOn::yes;
}

}  // namespace

void show_main_menu_bar() {
    clear_status_line();
    set_cursor_pos(MESSAGE_LINE_ROW, 0);
    // Any value but 2 becomes 1, which covers both the step past the second bar and a stray value.
    if (main_bar != SECOND_BAR) main_bar = 1;
    menu_bar_parse(main_bar == SECOND_BAR ? MAIN_BAR_2 : MAIN_BAR_1);
    menu_bar_draw();
}

void main_command_loop() {
    draw_map_frame();
    // Saved after the frame and before the bar, so this first saved picture holds the map frame
    // without the menu bar.
    save_screen();
    show_main_menu_bar();
    while (!quit_requested()) {
        popup_menu_pop();
        const KeyCode key = cursor_loop_round({draw_map_cursor, show_main_menu_bar});
        // A request to quit can arrive while the round waits for a key; the test here keeps
        // whatever key it returned from starting a command.
        if (quit_requested()) return;
        // The cases are written in upper case, so "p" has to become "P" first.
        if (run_command(upper_case_key(key)) == LoopGoesOn::no) return;
    }
}
