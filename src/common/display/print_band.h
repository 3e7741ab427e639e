// The print band: a one-bit bitmap of one vertical band of a printed page, in printer dots. A printed map has
// far more dots than the screen has pixels, so the map is drawn again for every band; while print_band_mode is
// on, the drawing primitives (lines.h, circles.h, stroke_font.h) multiply their screen coordinates by the print
// scales and set bits here instead of touching the screen.
//
// Layout: column-major. The dot (x, y) of the window has the bit number n = (x - band_x0) x band_height +
// (y - band_y0); it lies in byte n >> 3 under the mask 80h >> (n & 7). So each column is band_height / 8 whole
// bytes, its first byte holding rows 0 to 7 with row 0 in the most significant bit.
//
// Every write lies inside the window (inclusive on all four sides) and inside the bitmap's bytes, whatever the
// window says.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/display/drawing_types.h"

// On only while a print job renders the map into the band.
extern bool print_band_mode;
// Printer dots per screen pixel, set for each job.
extern double print_scale_x;
extern double print_scale_y;
// The window: the dot columns of the current band, and the rows 0 .. band_height - 1.
extern ScreenCoord band_x0;
extern ScreenCoord band_x1;
extern ScreenCoord band_y0;
extern ScreenCoord band_y1;
extern int band_height;  // rows, a multiple of 8
extern int band_width;   // columns of a band: 512, 256 or 128
// On while points are set as blocks of the scales' size, so that thin figures come out bold on paper. Set by
// the drawing code around what it wants bold; it matters only in the band.
extern bool thick_points;

// The bitmap, band_width x band_height / 8 + 1 bytes while a job runs, empty otherwise.
extern std::vector<std::uint8_t> bit_buffer;

// Asked before the bitmap is allocated, with its size in bytes; false refuses the memory, as a PC short of it
// would. By default the memory is there.
extern std::function<bool(std::size_t bytes)> band_memory_available;

// bit_buffer of the bytes, all clear; false, with the buffer left empty, when the memory is refused.
[[nodiscard]] bool allocate_bit_buffer(std::size_t bytes);
void free_bit_buffer();

[[nodiscard]] bool band_test_bit(ScreenCoord x, ScreenCoord y);
// Sets the bit for a nonzero colour (XOR_COLOR too: nothing is inverted in the band), clears it for colour 0.
void band_set_bit(ScreenCoord x, ScreenCoord y, int color);
// band_set_bit, or band_plot_thick while thick_points is on.
void band_plot(ScreenCoord x, ScreenCoord y, int color);
// band_set_bit for every dot of the block x .. x + nx - 1 by y .. y + ny - 1, with nx = trunc(print_scale_x +
// 1) and ny = trunc(print_scale_y + 1).
void band_plot_thick(ScreenCoord x, ScreenCoord y, int color);
// Clears every byte of the bitmap.
void clear_band();

// The printer dot of a screen pixel: each coordinate times its scale, truncated toward zero.
[[nodiscard]] ScreenPoint band_dot_of_pixel(ScreenPoint pixel);
