// The view window and the map cursor: the part of the map shown on the screen and the point the user works
// on. The view computation orders and limits the window, makes its height follow its width through the
// adapter's aspect and sets the scales of the map-to-screen transform; the cursor steps, the centring and the
// Main Map fit set the window and the cursor for the view commands (view/view_control.h).
//
// The window itself is map_view.window (common/display/map_transform.h), which the transform reads. Every sum
// that moves a corner or the cursor is formed in 32 bits and limited to 1..32000 before it is stored, so the
// view stays sane at the map's edge.
#pragma once

#include <cstdint>

#include "common/base/geometry.h"
#include "common/console/keys.h"

// The map cursor, map units.
extern Point map_cursor;
// Width / height of the view in map units for the adapter; set_map_aspect gives it at start-up.
extern double map_aspect;
// The function key that chose the cursor step (KEY_F1 .. KEY_F10); any other value gives the default step.
extern KeyCode cursor_step_key;
// Set when a cursor move redrew the map by scrolling, so that the caller redraws its command bar and does not
// erase the old cursor cross; the caller clears it.
extern bool map_redrawn_by_scroll;

// CGA 1.665 x 0.8125, EGA 1.905 x 0.8125, Hercules 2.159 x 0.8125.
[[nodiscard]] double adapter_map_aspect();
void set_map_aspect();

// The smallest width and height of the view, in map units.
inline constexpr int MIN_VIEW_SPAN = 10;

// Orders and limits the view (at least MIN_VIEW_SPAN wide, inside 1..32000), sets its height from its width,
// sets the transform's scales and brings a cursor outside the view a tenth of the view inside the edge it
// passed.
void compute_view();

// The view window set from corners that may lie anywhere: each is limited to 1..32000. True when none had to be.
bool set_view_limited(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
// The cursor set from a point that may lie anywhere, limited to 1..32000.
void set_cursor_limited(std::int64_t x, std::int64_t y);

// The cursor step for cursor_step_key from the view's width: trunc(w x f) + 1 for F1 .. F10, else
// trunc(w x 0.02); at least 1.
[[nodiscard]] int cursor_step();

// The view of the same size centred at the cursor, each corner limited to 1..32000; true when none had to be.
[[nodiscard]] bool center_view_at_cursor();

// The view around all loaded maps and the located places of the place table (those with x or y not 0), fitted
// to the aspect; a cursor outside it moves to its centre. With no area loaded and fewer than two places, or none
// of them located, the view is 15000..20000 centred at the cursor. Shows "One moment please... ".
void fit_main_map();
