// Lines and single pixels on the screen: plain lines, dotted lines, lines of two to four pixels' width, and
// lines in half-pixel coordinates (the strokes of the map font and the rows of filled circles).
//
// A line in a real colour goes to the graphics library in one call. An inverting line (XOR_COLOR) is walked
// point by point in fixed point along its longer axis (x when both are equal), from the end with the smaller
// coordinate on that axis: each step adds trunc(minor / major x 2000) to an accumulator, and the minor
// coordinate moves by one whenever the accumulator reaches +-2000. Both ends are drawn.
//
// With Clip::to_map a line is first cut to the map clip window (map_frame.h) and nothing is drawn when no part
// of it lies there. Without it a line may go anywhere on the screen; one whose coordinates do not fit 16 bits
// is first cut to that range, so that no line, however far off, takes long or wraps around into view.
//
// While print_band_mode is on (print_band.h) every line goes into the print band instead, in printer dots:
// - draw_line: with Clip::to_map first cut, in screen pixels, to 20 pixels either side of the band's columns
//   and the map clip window's rows, then to the map clip window; the ends are then multiplied by the print
//   scales and truncated, and the dots walked as above (every colour walked, a single point plotted);
// - draw_line_half: the half-pixel ends scaled, then halved, then cut to the band grown by 5 dots whatever the
//   clip, and walked; a single point is plotted;
// - draw_dotted_line: cut as asked in screen pixels, then scaled;
// - points go to band_plot: colour 0 clears bits, every other colour sets them.
#pragma once

#include "common/display/drawing_types.h"

void draw_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip);

// The same line with each coordinate given in half pixels and halved (rounding down). A line whose two ends
// halve to one point draws nothing.
void draw_line_half(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip);

// Every step-th pixel along the longer axis, from the smaller coordinate on it to the larger; the other
// coordinate is measured from (x1, y1) with the slope in 8-bit fixed point. A step below 1 is taken as 1.
void draw_dotted_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, int step, Clip clip);

// Lines two to four pixels wide. The stroke at offset 0 is drawn first, then the others from the most negative
// offset up. A line wider than high is widened in y (negative offsets upward), any other in x (negative to the
// left).
void draw_line2(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip);
void draw_line2_colors(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color_at_minus_1,
                       int color_at_0, Clip clip);
void draw_line3(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color_at_minus_1, int color_at_0,
                int color_at_plus_1, Clip clip);
void draw_line4(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color_at_minus_2,
                int color_at_minus_1, int color_at_0, int color_at_plus_1, Clip clip);

// One pixel; XOR_COLOR inverts it (colour XOR 15 on EGA, XOR 1 on the others). Nothing off the screen. In
// band mode x and y are printer dots, and the point goes to band_plot.
void plot_pixel(ScreenCoord x, ScreenCoord y, int color);
// The screen part of plot_pixel, whatever the mode: for what writes the screen only (spans of text cells).
void plot_screen_pixel(ScreenCoord x, ScreenCoord y, int color);
// One pixel through the graphics library in the colour as given. Nothing off the screen.
void plot_pixel_plain(ScreenCoord x, ScreenCoord y, int color);
