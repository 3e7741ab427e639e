// The drawn symbols of the map besides plain lines: railroads with cross ties, the one-way arrows beside one-way
// street segments, and the marker that shows on which side of a street a house number lies. They are built
// from the primitives, so they work on every adapter.
#pragma once

#include <string_view>

#include "common/base/geometry.h"
#include "common/display/drawing_types.h"

// The rail from end to end, and a tie six pixels long across it wherever the coordinate along the longer axis
// is a multiple of 8. A railroad in XOR_COLOR is drawn in the adapter's largest colour.
void draw_railroad_line(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, int color, Clip clip);

// The traffic direction of a street segment: bits 8 and 9 of its flags, as a value 0..3.
inline constexpr int TRAFFIC_A_TO_B = 1;
inline constexpr int TRAFFIC_B_TO_A = 2;

enum class ArrowLength { any, longer_than_40_pixels };

// An arrow in color_pink beside the one-way segment from a to b (map units) pointing the way traffic goes;
// nothing for a two-way segment or, when asked, for a segment 40 pixels long or shorter on the screen.
void draw_oneway_arrow(Point a, Point b, int traffic, ArrowLength length);

enum class ArrowDirection { forward = 1, backward = -1 };

// The arrow at 0.3 of the way from end 1 to end 2, beside the line, along its slope, pointing toward end 2
// (forward) or end 1 (backward). Negative coordinates are taken as 0.
void place_oneway_arrow(ScreenCoord x1, ScreenCoord y1, ScreenCoord x2, ScreenCoord y2, ArrowDirection direction,
                        int color);
// The arrow head drawn 6 pixels across and back from the point, turned by the slope.
void draw_arrow_offset(ScreenCoord x, ScreenCoord y, double slope, ArrowDirection direction);
// A 20-pixel shaft from the point along the slope with a closed head of 6 by 4 at the end it points to, drawn
// in the graphics library's drawing colour.
void draw_arrow_head(ScreenCoord x, ScreenCoord y, double slope, ArrowDirection direction);

enum class MarkerDrawing { cursor_only, draw };

// Where the map cursor goes for an address at point p on the segment a-b (map units): 2 map units beside the
// street, on the side that side_text names ("LEFT", anything else is right). When drawing, an inverting cross
// of 5 by 5 pixels stands a fiftieth of the view's height beside the street (at least 1 map unit), unless a and
// b are one point, and a non-empty label is written below and right of it in color_light_green.
Point draw_address_marker(MarkerDrawing drawing, Point a, Point b, Point p, std::string_view side_text,
                          std::string_view label_text, double view_height);
