// The EGA registers that the drawing code programs through the ports: the graphics controller's mode, bit mask,
// read map select, colour compare and colour don't care, and the sequencer's map mask. Code that writes the EGA
// memory directly leaves the registers as it needs them; ega_reset_write_mode puts them back before any text
// output or library drawing follows.
#pragma once

#include <cstdint>

// Values of the graphics controller's mode register.
inline constexpr std::uint8_t EGA_MODE_WRITE_0 = 0;
inline constexpr std::uint8_t EGA_MODE_WRITE_1 = 1;  // the latches are written: a copy of all four planes
inline constexpr std::uint8_t EGA_MODE_WRITE_2 = 2;  // the colour number goes to all four planes under the bit mask
inline constexpr std::uint8_t EGA_MODE_READ_1 = 8;   // colour compare

inline constexpr std::uint8_t EGA_ALL_PLANES = 0x0F;
inline constexpr std::uint8_t EGA_PLANE_3 = 0x08;
inline constexpr std::uint8_t EGA_ALL_BITS = 0xFF;

void ega_write_mode_register(std::uint8_t value);
void ega_write_bit_mask(std::uint8_t mask);
void ega_write_read_map_select(std::uint8_t plane);
void ega_write_color_compare(std::uint8_t color);
void ega_write_color_dont_care(std::uint8_t planes);
void ega_write_map_mask(std::uint8_t planes);

// Write mode 0, bit mask FFh, map mask as given. Makes no test of the adapter.
void ega_set_map_mask(std::uint8_t mask);

// On EGA only: write mode 0, bit mask FFh, all planes enabled.
void ega_reset_write_mode();
