// The EGA's 640 x 350 sixteen-colour memory: four bit planes of 64 KiB each behind the window A000h-AFFFh, the
// four latches, and the graphics controller and sequencer registers that decide what a byte access does.
//
// A read through the window loads all four latches from the planes and returns, in read mode 0, the byte of the
// plane that read map select names, or in read mode 1 a byte whose bits mark the pixels that match colour
// compare in the planes that colour don't care keeps. A write goes to the planes that the sequencer's map mask
// enables: write mode 0 writes the byte, write mode 1 the latches, write mode 2 spreads bit p of the byte over
// plane p; in modes 0 and 2 the bit mask keeps the latched bits where it is 0. The other registers are kept
// for reading back but change nothing: the program never uses set/reset, rotation or logical functions.
//
// Pixel x, y of page p lies at offset p x 8000h + 80 y + (x >> 3) of every plane, bit 7 - (x & 7); plane k
// holds bit k of the colour number.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int EGA_PLANE_COUNT = 4;
inline constexpr std::size_t EGA_PLANE_SIZE = 0x10000;
inline constexpr std::uint16_t EGA_PAGE_SIZE = 0x8000;
inline constexpr int EGA_BYTES_PER_ROW = 80;

using EgaPlanes = std::array<std::array<std::uint8_t, EGA_PLANE_SIZE>, EGA_PLANE_COUNT>;

enum class EgaGraphicsRegister : std::uint8_t {
    set_reset = 0,
    enable_set_reset = 1,
    color_compare = 2,
    data_rotate = 3,
    read_map_select = 4,
    mode = 5,
    miscellaneous = 6,
    color_dont_care = 7,
    bit_mask = 8,
};
inline constexpr int EGA_GRAPHICS_REGISTER_COUNT = 9;

enum class EgaSequencerRegister : std::uint8_t { reset = 0, clocking_mode = 1, map_mask = 2, character_map = 3, memory_mode = 4 };
inline constexpr int EGA_SEQUENCER_REGISTER_COUNT = 5;

// Bits of the graphics controller's mode register.
inline constexpr std::uint8_t EGA_WRITE_MODE_BITS = 0x03;
inline constexpr std::uint8_t EGA_READ_MODE_1 = 0x08;

[[nodiscard]] std::uint8_t ega_cpu_read(std::uint16_t offset);
void ega_cpu_write(std::uint16_t offset, std::uint8_t value);

// Registers by index; an index without a register is ignored (written) or reads as FFh.
void write_ega_graphics_register(std::uint8_t index, std::uint8_t value);
[[nodiscard]] std::uint8_t ega_graphics_register(std::uint8_t index);
void write_ega_sequencer_register(std::uint8_t index, std::uint8_t value);
[[nodiscard]] std::uint8_t ega_sequencer_register(std::uint8_t index);

[[nodiscard]] std::array<std::uint8_t, EGA_PLANE_COUNT> ega_latches();

// The planes themselves, for the graphics library and the video BIOS, which draw past the registers; they must
// then call note_video_memory_written for what the screen shows.
[[nodiscard]] EgaPlanes& ega_planes();

// As after setting the EGA mode: planes zero, latches zero, registers at write mode 0, read mode 0, all planes
// and bits enabled, colour don't care 0Fh.
void reset_ega();
