// Bits of raster bytes, the copy of the EGA screen into its second page and back, and eight screen pixels read
// as one byte: how much of a place on the map is already covered is counted from these bytes.
#pragma once

#include <cstdint>

// Bits are numbered 0 (least significant) to 7. A flag whose low byte is nonzero sets the bit, else clears it.
void set_raster_bit(int flag, std::uint8_t& byte, int bit);
[[nodiscard]] int test_raster_bit(std::uint8_t byte, int bit);

// Offsets 0 to 26879 (the map area's rows 0 to 335) of A000h to the same offsets plus 8000h, or back, a byte at
// a time, read then written: in write mode 1 the latches carry all four planes.
void save_ega_page();
void restore_ega_page();

// Any colour: on EGA the pixels that are not colour 0.
inline constexpr int ANY_COLOR = -1;

// The eight pixels x & ~7 .. (x & ~7) + 7 of row y, the leftmost in bit 7, from page 0 or 1. FFh for an x
// outside 0..639 or a y below or past the screen (0..199 on CGA, 0..349 otherwise).
// - CGA: the video byte itself; set bits are lit pixels, the colour and the page are not used.
// - EGA (every adapter but CGA): in read mode 1 the bits of the pixels of the colour (0 for ANY_COLOR); for
//   ANY_COLOR the byte is inverted, so its bits mark the pixels that are not colour 0. Read mode 1 stays set.
[[nodiscard]] std::uint8_t get_pixel_byte(int x, int y, int color, int page);

// The eight pixels x .. x + 7 of row y, one bit each. On Hercules through the graphics library, bit i for pixel
// x + i, set when the pixel is of the colour, or for a colour of 0 or less when it is not colour 0 (pixels
// outside the library's clip region are not). On the others pixel x in bit 7, from get_pixel_byte of page 0.
[[nodiscard]] std::uint8_t read_pattern_byte(int x, int y, int color);
