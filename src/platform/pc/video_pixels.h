// Single pixels of page 0 of the current mode, read and written straight in video memory, past the EGA's
// registers and latches: the drawing of the graphics library and the characters of the video BIOS. The callers
// keep x and y on the screen and mark the screen changed.
#pragma once

// The colour number 0..largest; 0 in the start-up mode.
[[nodiscard]] int read_screen_pixel(int x, int y);
// The colour is taken modulo the mode's colour count (the callers pass 0..largest).
void write_screen_pixel(int x, int y, int color);
// Inverts the bits of the pixel's colour number that are set in the colour.
void xor_screen_pixel(int x, int y, int color);
