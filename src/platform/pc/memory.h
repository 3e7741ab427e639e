// The PC's real-mode address space: one megabyte reached by a segment and an offset. Every address lands inside
// it (segment x 16 + offset, wrapped at one megabyte as on the original machine), so no coordinate or pointer,
// however wild, reaches outside.
//
// Conventional memory and the video memory of CGA (B800h) and Hercules (B000h and B800h) are plain bytes. The
// EGA window A000h-AFFFh leads to the EGA's four planes through its latches and registers (platform/pc/ega.h),
// so a byte read there loads the latches and a byte written there goes through the write mode. Every byte that
// the program reads or writes by address goes through read_memory_byte and write_memory_byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t PC_MEMORY_SIZE = std::size_t{1} << 20;
inline constexpr std::uint32_t EGA_WINDOW_START = 0xA0000;
inline constexpr std::uint32_t EGA_WINDOW_SIZE = 0x10000;
inline constexpr std::uint32_t MONOCHROME_AND_CGA_MEMORY_START = 0xB0000;
inline constexpr std::uint32_t MONOCHROME_AND_CGA_MEMORY_SIZE = 0x10000;

// The linear address of segment:offset, in 0..PC_MEMORY_SIZE - 1.
[[nodiscard]] std::uint32_t pc_linear_address(std::uint16_t segment, std::uint16_t offset);

[[nodiscard]] std::uint8_t read_memory_byte(std::uint16_t segment, std::uint16_t offset);
void write_memory_byte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);

// The plain bytes of B000h-BFFFh, where CGA (from B800h) and Hercules (both pages) keep their pixels. The video
// code draws here directly; it must then call note_video_memory_written for what the screen shows.
[[nodiscard]] std::span<std::uint8_t, MONOCHROME_AND_CGA_MEMORY_SIZE> monochrome_and_cga_memory();
