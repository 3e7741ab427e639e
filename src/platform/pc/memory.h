// The PC's real-mode address space: one megabyte of bytes, reached by a segment and an offset. Every address
// lands inside it (segment x 16 + offset, wrapped at one megabyte as on the original machine), so no coordinate or
// pointer, however wild, writes outside. Video memory lies within it at A000h-BFFFh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t pc_memory_size = std::size_t{1} << 20;

// The linear address of segment:offset, in 0..pc_memory_size - 1.
[[nodiscard]] std::uint32_t pc_linear_address(std::uint16_t segment, std::uint16_t offset);

// The whole address space, zero at start-up.
[[nodiscard]] std::span<std::uint8_t, pc_memory_size> pc_memory();

[[nodiscard]] std::uint8_t& pc_memory_byte(std::uint16_t segment, std::uint16_t offset);
