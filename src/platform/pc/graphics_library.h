// The graphics library that the program sets its graphics mode with and draws part of its lines and pixels
// with. Coordinates are screen pixels, x to the right and y downwards from 0, 0 at the top left; colours are
// colour numbers. It draws on page 0 straight in video memory (it never depends on the EGA registers that the
// program leaves behind), and nothing outside its clip region, which never reaches past the screen.
//
// Setting a mode starts the library afresh: drawing colour the mode's largest, solid line style, clip region
// the whole screen, position 0, 0. In the start-up mode nothing is drawn and every pixel reads as -1.
#pragma once

#include <cstdint>

inline constexpr int GRAPHICS_MODE_CGA = 6;        // 640 x 200, two colours
inline constexpr int GRAPHICS_MODE_EGA = 16;       // 640 x 350, 16 colours
inline constexpr int GRAPHICS_MODE_HERCULES = 8;   // 720 x 348, monochrome
inline constexpr int GRAPHICS_MODE_START_UP = -1;  // the mode in force when the program started
inline constexpr std::uint16_t LINE_STYLE_SOLID = 0xFFFF;
inline constexpr int OUTSIDE_CLIP_REGION = -1;

// Nonzero when the mode is now set; 0 when the host cannot show it or the mode is none of the four.
[[nodiscard]] int graphics_set_video_mode(int mode);

// A colour above the mode's largest colour (or below 0) is taken as the largest. Returns the previous colour.
int graphics_set_color(int color);
[[nodiscard]] int graphics_color();

// Later lines draw the pixels whose mask bit is set, the mask repeating along the line; every line starts at
// the mask's most significant bit.
void graphics_set_line_style(std::uint16_t mask);

// The corners in any order; the region is limited to the screen.
void graphics_set_clip_region(int x1, int y1, int x2, int y2);

// Every pixel of the screen takes colour 0, whatever the clip region.
void graphics_clear_screen();

void graphics_move_to(int x, int y);
// Draws from the current position to x, y, both ends included, in the drawing colour and line style; x, y
// becomes the current position. Each step goes one pixel along the longer axis (x when both are equal) and
// to the nearest pixel across it, halves rounded away from the start.
void graphics_line_to(int x, int y);

// Sets the pixel to the drawing colour; returns its previous colour, or OUTSIDE_CLIP_REGION.
int graphics_set_pixel(int x, int y);
// The colour of the pixel, or OUTSIDE_CLIP_REGION.
[[nodiscard]] int graphics_get_pixel(int x, int y);

// Row and column counted from 1: the text cursor of the video BIOS at row - 1, column - 1.
void graphics_set_text_position(int row, int column);
