// The EGA's attribute controller, reached through port 3C0h: sixteen palette registers that turn a colour number
// into one of 64 colours. A read of port 3DAh puts the controller's flip-flop back to "index"; each write to 3C0h
// then alternates between an index and a value for the register indexed. An index without bit 20h turns the
// display off while the palette is loaded; an index with it (20h itself) turns the display on again.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pc/screen_image.h"

inline constexpr int EGA_PALETTE_REGISTER_COUNT = 16;
inline constexpr std::uint8_t ATTRIBUTE_INDEX_DISPLAY_ON = 0x20;

void write_attribute_controller(std::uint8_t value);
void reset_attribute_flip_flop();

[[nodiscard]] std::uint8_t ega_palette_register(int index);
[[nodiscard]] bool ega_display_on();

// As after setting the EGA mode: the sixteen standard colours, display on.
void reset_ega_palette();

// A six-bit EGA colour as RGB: bits 0, 1, 2 add two thirds of blue, green, red; bits 3, 4, 5 one third.
[[nodiscard]] Rgb ega_color_rgb(std::uint8_t six_bit_color);
