/*
 * Draws a caller's figure at the cursor, polls until a key or a mouse movement ends the wait, then
 * draws the figure again or brings the bar back.
 */
#include "view/cursor_loop.h"

#include "common/console/command_bar.h"
#include "common/console/keys.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "view/mouse_tracking.h"
#include "view/view_control.h"
#include "view/view_window.h"

KeyCode read_cursor_loop_key() {
    for (;;) {
        const KeyOrMouse input = read_key_or_mouse_event();
        KeyCode key = input.key;
        menu_bar_key(key);
        move_cursor_by_key(key);
        if (key != KEY_NONE || mouse_moved) return key;
        if (!input.came && wait_for_user()) return KEY_ESC;
    }
}

KeyCode cursor_loop_round(const CursorLoop& loop) {
    // Copied before the wait, which can move map_cursor: the second drawing must hit the same
    // point to erase the first.
    const Point shown_at = map_cursor;
    loop.figure(shown_at);
    const KeyCode key = read_cursor_loop_key();
    if (auto_scroll_in_use(settings) && map_redrawn_by_scroll) {
        // Cleared here so that the next round erases its figure again unless another scroll comes.
        map_redrawn_by_scroll = false;
        loop.show_bar_after_scroll();
    } else {
        loop.figure(shown_at);
    }
    return key;
}
