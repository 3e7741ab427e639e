// Text on the map in the stroke font: street and place names, labels, the map title and the north arrow. A text
// runs along a slope, in three sizes, clipped to the map area when asked; it can also be measured instead of
// drawn, by how many pixels under its character cells are already covered, so that names are placed where
// they overlap least.
#pragma once

#include <string_view>
#include <vector>

#include "common/base/geometry.h"
#include "common/display/drawing_types.h"

enum class TextSize { normal = 0, small = 1, large = 2 };

// Set by the callers.
extern TextSize map_text_size;
// A negative colour draws each character inverted: a block in the colour with the glyph in colour 0.
extern int map_text_color;
// Glyphs a quarter turn anticlockwise, for text running upward; set by draw_map_char.
extern bool map_text_rotated;
// Whether the strokes are cut to the map clip window; set by draw_map_text.
extern Clip map_text_clip;

// The last text: where it started, and where its next character would have gone.
extern ScreenCoord text_box_x1;
extern ScreenCoord text_box_y1;
extern ScreenCoord text_box_x2;
extern ScreenCoord text_box_y2;

enum class TextDrawing { count, draw };
enum class GlyphTurn { upright = 1, turned = 2 };

// The text with the top left of its first character cell at x, y, character after character along the slope s
// (pixels down from one character to the next; small text takes 0.625 of it). With the step of the size (8
// normal, 5 small, 16 large):
// - |s| <= 8: character i at (x + i step, trunc(y + i s)), upright;
// - s > 8 up to 40, or |s| > 40: a column going down, character i at (trunc(x + i k), y + i step) with k = c / s,
//   c being 64 (normal), 25 (small) or 256 (large), upright;
// - s from -40 to below -8: running upward, character i at (trunc(x - i k), y - 8 i) with k = 64 / s, turned.
// Drawing with Clip::to_map leaves out each character whose cell would cross the map window's right or bottom
// edge: its top left must lie from map_clip_x1, map_clip_y1 to map_clip_x2 - step, map_clip_y2 - step.
// Counting draws nothing and tests nothing: the result is the sum of count_cell_pixels at the characters'
// places (0 when drawing).
int draw_map_text(ScreenCoord x, ScreenCoord y, std::string_view text, double slope, TextDrawing mode, Clip clip);

// The top left of the cell of each character of the text that is not a blank, laid out as draw_map_text lays it
// out in the size.
[[nodiscard]] std::vector<ScreenPoint> map_text_cells(ScreenPoint start, std::string_view text, double slope,
                                                      TextSize size);

// draw_map_text, drawing, at the screen place of the map cursor.
void draw_text_at_cursor(Point cursor, std::string_view text, double slope, Clip clip);

// ega_reset_write_mode, the background erased, then the text upright and clipped in the colour.
void draw_label_text(ScreenCoord x, ScreenCoord y, std::string_view text, int color);

// Eight rows from y, x to x + 8 x length, in colour 0, clipped to the map, with thick points (off afterwards).
void erase_text_background(ScreenCoord x, ScreenCoord y, std::string_view text);

// Puts back the saved screen under the last text box, grown by 16 pixels for large text and 8 otherwise.
void erase_last_text();

// One character with its cell's top left at x, y, inverted for a negative colour (never in small text). Normal
// and large characters are drawn with thick points, so that they come out bold on paper; thick_points is off
// after every character, whatever it was before.
void draw_map_char(unsigned char character, ScreenCoord x, ScreenCoord y, int color, GlyphTurn turn);

// The pixels of the 8 x 8 cell at x, y that are not colour 0; a pixel beyond the screen's sides counts too
// except on Hercules.
[[nodiscard]] int count_cell_pixels(ScreenCoord x, ScreenCoord y);

// The map-text slope of a street segment on the screen: 1001 for a vertical one, else dy x f / dx, f = 3.25 on
// CGA and 6.5 on the others.
[[nodiscard]] double street_slope(Point a, Point b);

// The label editor's keys (either case): V vertical (-1000 unless already steep), H horizontal, U and D turn a
// step up and down. The slope is first limited to -10000..10000. True for those four keys; the caller then
// shows the bar again.
[[nodiscard]] bool adjust_label_slope(int key, double& slope);
