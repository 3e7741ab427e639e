// The map area: the part of the screen above the message line where the map is drawn, the clip window that the
// drawing primitives keep to, and the frame around it.
//
//   adapter    clip window          frame                colour
//   CGA        0, 0 - 639, 190      0, 0 - 639, 191      color_background (the lit colour)
//   EGA        0, 0 - 639, 335      0, 0 - 639, 335      color_light_green
//   Hercules   0, 0 - 719, 333      0, 0 - 719, 333      color_background (the lit colour)
#pragma once

// Inclusive pixel bounds, set at start-up by set_map_clip_window.
extern int map_clip_x1;
extern int map_clip_y1;
extern int map_clip_x2;
extern int map_clip_y2;

// The clip window of adapter_code.
void set_map_clip_window();

// The frame, not clipped, with draw_box_outline.
void draw_map_frame();
