// Rectangles: erased boxes, the framed pop-up and search boxes kept inside the map clip window, and plain
// outlines.
#pragma once

#include "common/display/drawing_types.h"

// The box, corners in any order, grown by the margin on every side, in colour 0, clipped to the map window.
void erase_rect_margin(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int margin);

// A frame whose sides are three pixels wide, colour 0 between two lines in the colour, with the corners first
// limited to the map clip window: a box larger than the map has its sides on the window's edges.
void draw_clipped_frame(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color);

// A one-pixel outline; a corner outside the map clip window moves to one pixel inside it.
void draw_clipped_outline(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color);

// A one-pixel outline, not clipped: bottom, top, left and right side.
void draw_box_outline(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color);
