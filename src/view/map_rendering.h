// The map picture: the streets of the memory areas in the view, each in the style of its street type, the
// grid, the north arrow and the scale bar, and the small drawings that commands put over a finished map (the
// cursor cross, the zoom box marks, highlighted segments). Every command that changes the view or the data
// ends with a redraw here; the redraw computes the view first and saves the finished screen, so that later
// marks can be erased by restoring rectangles.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/base/geometry.h"
#include "common/display/drawing_types.h"
#include "mapdata/format/street_files.h"

enum class RedrawMode { new_names = 0, keep_labels = 1 };

// The street count of a drawing that the user stopped with ESC: above the 999 up to which names are placed.
inline constexpr std::int32_t STREET_DRAWING_STOPPED = 4001;

// Where the scale bar and the north arrow were last drawn, pixels, for erasing them.
extern ScreenCoord scale_bar_shown_x;
extern ScreenCoord scale_bar_shown_y;
extern ScreenCoord compass_shown_x;
extern ScreenCoord compass_shown_y;

// Clears the screen and redraws in new mode.
void redraw_map();
// Clears the screen (not in band mode, where the screen is left alone) and redraws in keep mode.
void redraw_map_keep_labels();
void redraw_map_body(RedrawMode mode);

// The streets, then the grid when it is on: the number of streets drawn, or STREET_DRAWING_STOPPED.
std::int32_t draw_streets_and_grid();
// The map frame and every shown street that reaches into the view; ESC stops it.
std::int32_t draw_streets();
// draw_streets, or in band mode the band's loop: streets clipped to the map, ESC polled at every 500th global
// street number, the count shown as "[%6ld]" at row 24, column 55 after every 100th street drawn, and a read
// error noticed but the streets drawn all the same.
std::int32_t draw_streets_counted();
// The street's part in the window (map units), in the style of its type, with the arrow of a one-way street;
// false, with nothing drawn, when it does not reach into the window.
bool draw_street_segment(const StreetRecord& street, const Box& window, Clip clip);
void draw_grid();

void draw_north_arrow(ScreenCoord x, ScreenCoord y);
void erase_north_arrow();
void draw_scale_bar();
void draw_scale_bar_box(ScreenCoord x, ScreenCoord y, ScreenCoord length, std::string_view text);
void erase_scale_bar();
// The value rounded down to one significant digit; the value must be positive.
[[nodiscard]] double round_to_one_digit(double value);

// Inverting: drawn twice they are gone.
void draw_map_cursor(Point map);
void draw_zoom_box(Point centre, int half_width, int half_height);

// Highlights: four strokes in colour 0, pink, pink, 0.
void draw_thick_segment(Point a, Point b);
enum class MapLineKind { two_pixels = 1, four_strokes = 2, three_strokes = 3, dotted_inverting = 0 };
void draw_map_line(Point a, Point b, MapLineKind kind);
