// A pen for polylines drawn in the graphics library's current drawing colour: the one-way arrows, the rails
// and ties of railroads, the bars behind highlighted text on CGA.
#pragma once

#include "common/display/drawing_types.h"

extern ScreenCoord pen_x;
extern ScreenCoord pen_y;

void pen_move_to(ScreenCoord x, ScreenCoord y);
// draw_line from the pen to x, y in the library's drawing colour, anywhere or clipped to the map; the pen
// moves to x, y.
void pen_line_to(ScreenCoord x, ScreenCoord y);
void pen_line_to_clipped(ScreenCoord x, ScreenCoord y);
