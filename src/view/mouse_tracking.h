// The map cursor follows the mouse in every cursor loop. Motion is scaled to the view, so that a mickey is
// always the same fraction of the view's width; motion too small to move the cursor by two map units is
// carried over to the next call, so slow movements still add up.
#pragma once

#include <cstdint>

// Set by each track_mouse_cursor: the mouse moved since the call before.
extern bool mouse_moved;
// The view width that scales the motion, taken anew at every call until the mouse is calibrated.
extern std::int16_t mouse_span;
extern std::int16_t mouse_carry_x;
extern std::int16_t mouse_carry_y;
// The part of the span that one mickey moves the cursor; the mouse setup may change it and calibrate.
extern double mouse_factor;
extern bool mouse_calibrated;

inline constexpr double MOUSE_FACTOR_AT_START = 0.001;

// Moves the cursor by the motion since the last call. With auto-scroll on the cursor may leave the view (then
// centred at it and redrawn, map_redrawn_by_scroll set) and stops at 1..31999; with it off the cursor slides
// along the view's edges.
void track_mouse_cursor();
