/*
 * Runs the key commands that cursor loops share and reports whether the key was taken, leaving
 * every choice of bar to the caller's callbacks.
 */
#include "view/cursor_loop_commands.h"

#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "mapdata/place_table.h"
#include "view/view_control.h"

namespace {

constexpr KeyCode BAR_SWITCH_KEY = ' ';

}  // namespace

void say_no_places_in_memory() {
    show_prompt_line(NO_PLACES_IN_MEMORY);
    wait_key_or_click();
}

bool run_shared_cursor_command(KeyCode command, const CursorLoopBars& bars) {
    switch (command) {
    case BAR_SWITCH_KEY: bars.switch_bar(); break;
    case 'Z':
        zoom_command();
        bars.take_bar_after_view_change();
        break;
    case 'V':
        view_menu();
        bars.take_bar_after_view_change();
        break;
    case 'P':
        // With places loaded the key is left to the caller, which may have its own command for it.
        if (place_count > 0) return false;
        say_no_places_in_memory();
        break;
    default: return false;
    }
    // Comes after the command, so a bar it switched to is the one shown.
    bars.show_highlighting(command);
    return true;
}
