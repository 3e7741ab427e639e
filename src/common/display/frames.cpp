/*
 * Draws and clears rectangles on the map, each built from single lines. The functions differ in
 * how they treat a rectangle that reaches past the map clip window: the erasing one cuts it off,
 * the frame moves its sides onto the window's edge, and the outline moves them just inside it.
 */
#include "common/display/frames.h"

#include <algorithm>
#include <utility>

#include "common/display/lines.h"
#include "common/display/map_frame.h"

// The corners may come in any order; without the swaps a reversed pair would shrink the area by
// the margin instead of widening it.
void erase_rect_margin(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int margin) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Rows outside the map clip window would be cut away whole.
    const ScreenCoord top = std::max<ScreenCoord>(y1 - margin, map_clip_y1);
    const ScreenCoord bottom = std::min<ScreenCoord>(y2 + margin, map_clip_y2);
    // With rows 10 to 20 and a margin of 2, rows 8 to 22 are blanked; the line's own clipping
    // limits x.
    for (ScreenCoord y = top; y <= bottom; ++y) draw_line(x1 - margin, y, x2 + margin, y, 0, Clip::to_map);
}

// Each corner is limited on one side only, so x1, y1 must be the top left one.
void draw_clipped_frame(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color) {
    x1 = std::max<ScreenCoord>(x1, map_clip_x1);
    y1 = std::max<ScreenCoord>(y1, map_clip_y1);
    x2 = std::min<ScreenCoord>(x2, map_clip_x2);
    y2 = std::min<ScreenCoord>(y2, map_clip_y2);
    draw_line3(x1, y1, x2, y1, color, 0, color, Clip::to_map);
    draw_line3(x1, y1, x1, y2, color, 0, color, Clip::to_map);
    draw_line3(x1, y2, x2, y2, color, 0, color, Clip::to_map);
    draw_line3(x2, y1, x2, y2, color, 0, color, Clip::to_map);
}

void draw_clipped_outline(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color) {
    // With a left edge of 10, an x of 4 becomes 11, while 10 itself stays 10.
    const auto inside_x = [](ScreenCoord x) -> ScreenCoord {
        if (x < map_clip_x1) return map_clip_x1 + 1;
        if (x > map_clip_x2) return map_clip_x2 - 1;
        return x;
    };
    const auto inside_y = [](ScreenCoord y) -> ScreenCoord {
        if (y < map_clip_y1) return map_clip_y1 + 1;
        if (y > map_clip_y2) return map_clip_y2 - 1;
        return y;
    };
    // The box is drawn without clipping, so the limits applied here are what keeps it within the
    // map.
    draw_box_outline(inside_x(x1), inside_y(y1), inside_x(x2), inside_y(y2), color);
}

void draw_box_outline(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color) {
    draw_line(x1, y2, x2, y2, color, Clip::none);
    draw_line(x1, y1, x2, y1, color, Clip::none);
    draw_line(x1, y1, x1, y2, color, Clip::none);
    draw_line(x2, y1, x2, y2, color, Clip::none);
}
