// The view commands that the command loop and the cursor loops call: cursor steps with the keypad, the arrows
// and the function keys, the scroll that follows a cursor leaving the view, half-screen scrolls, the Zoom
// command, the View menu and the Main Map.
#pragma once

#include "common/base/geometry.h"
#include "common/console/keys.h"

// Moves the cursor by the mouse's motion first (track_mouse_cursor), then one step for a direction key (arrows,
// Home, End, PgUp, PgDn and the digits 1 to 9 but 5), or selects the cursor step for F1 .. F10. Other keys
// change nothing more.
void move_cursor_by_key(KeyCode key);

// True when the cursor may move to the point: strictly inside the view, or, with auto-scroll on, after the
// view was centred at the cursor and the whole map redrawn (map_redrawn_by_scroll then set). Never for x or
// y <= 0.
[[nodiscard]] bool cursor_move_allowed_scrolling_map(int x, int y);

// Scrolls half a screen for a direction key of the keypad and redraws; false, nothing done, for other keys.
bool scroll_half_screen(KeyCode key);

void zoom_command();
void view_menu();
// fit_main_map, then the redraw.
void show_main_map();
