// The one loop that follows the cursor. Each round draws the loop's figure at the cursor, waits for a key while
// the cursor follows the keys and the mouse (the map scrolls when auto-scroll lets the cursor leave the view),
// and then erases the figure, or, when a scroll redrew the map under it, shows the loop's bar again. The command
// loop, the pick loop and Zoom run on it, and so will every command that lets the user point at the map; they
// differ only in what they draw at the cursor, the bar they show and the keys they take.
#pragma once

#include <functional>

#include "common/base/geometry.h"
#include "common/console/keys.h"

// Drawn in XOR at the point: drawing it a second time at the same point erases it.
using CursorFigure = std::function<void(Point at)>;

struct CursorLoop {
    CursorFigure figure;
    std::function<void()> show_bar_after_scroll;
};

// The wait of every cursor loop: polls until a key comes or the mouse moved (then KEY_NONE), each key first
// through the bar's filter and move_cursor_by_key; waits for the user meanwhile. A quit request at the wait
// comes back as ESC.
[[nodiscard]] KeyCode read_cursor_loop_key();

// One round: the figure at the cursor, the wait, then the figure erased or the bar shown again. The key that
// ended the wait.
[[nodiscard]] KeyCode cursor_loop_round(const CursorLoop& loop);
