/*
 * Chooses the map's clip bounds and frame by adapter; drawing clipped to the map reads the bounds
 * that set_map_clip_window leaves here.
 */
#include "common/display/map_frame.h"

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/frames.h"

int map_clip_x1 = 0;
int map_clip_y1 = 0;
int map_clip_x2 = 639;
int map_clip_y2 = 335;

void set_map_clip_window() {
    map_clip_x1 = 0;
    map_clip_y1 = 0;
    if (adapter_is_cga()) {
        // One row short of the frame's bottom side at 191, so clipped drawing does not touch that
        // side.
        map_clip_x2 = 639, map_clip_y2 = 190;
    } else if (adapter_is_ega()) {
        map_clip_x2 = 639, map_clip_y2 = 335;
    } else {
        map_clip_x2 = 719, map_clip_y2 = 333;
    }
}

void draw_map_frame() {
    if (adapter_is_cga()) {
        draw_box_outline(0, 0, 639, 191, color_background);
    } else if (adapter_is_ega()) {
        draw_box_outline(0, 0, 639, 335, color_light_green);
    } else {
        draw_box_outline(0, 0, 719, 333, color_background);
    }
}
