/*
 * Draws connected lines by keeping the end of each as the start of the next, so pen_move_to has to
 * place the pen before the first line.
 */
#include "common/display/pen.h"

#include "common/display/lines.h"
#include "platform/pc/graphics_library.h"

ScreenCoord pen_x = 0;
ScreenCoord pen_y = 0;

void pen_move_to(ScreenCoord x, ScreenCoord y) {
    pen_x = x;
    pen_y = y;
}

void pen_line_to(ScreenCoord x, ScreenCoord y) {
    draw_line(pen_x, pen_y, x, y, graphics_color(), Clip::none);
    pen_move_to(x, y);
}

void pen_line_to_clipped(ScreenCoord x, ScreenCoord y) {
    draw_line(pen_x, pen_y, x, y, graphics_color(), Clip::to_map);
    // Keeps the uncut end, so the next line starts from its true point.
    pen_move_to(x, y);
}
