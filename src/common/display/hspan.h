// Horizontal runs of pixels, written a video byte at a time: the inverting lines of the cursor cross and of
// rubber boxes, the bars behind highlighted text, and the backgrounds of text cells on EGA.
#pragma once

#include "common/display/drawing_types.h"

// The pixels x1..x2 (either order) of row y, both ends included, cut to the screen. A run within one video
// byte, and the pixels before the first and after the last whole byte, go through plot_screen_pixel: a span
// is the screen's in every mode.
// - EGA: whole bytes in XOR_COLOR change colour c into c XOR 8 (plane 3 inverted), while the pixels at the
//   edges change into c XOR 15; in a real colour the whole bytes are written in write mode 2, and the registers
//   are left so until ega_reset_write_mode.
// - CGA: taken in pixel pairs (x >> 1), four pairs a byte; the partial pairs invert only their even pixel, the
//   whole bytes between are inverted.
// - Hercules: the partial bytes pixel by pixel, the whole bytes inverted.
// On CGA and Hercules every colour inverts the whole bytes: the program uses spans there only with XOR_COLOR.
void draw_hspan(ScreenCoord x1, ScreenCoord x2, ScreenCoord y, int color);
