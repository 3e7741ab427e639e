// Reads and writes the little-endian numbers of the street files, whatever the host's byte order.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

inline std::uint16_t get_uint16(std::span<const std::uint8_t> bytes, size_t at) {
    // The operands are promoted to int before the shift, so the high byte keeps its bits: 34 12
    // (hex) gives 0x1234. Nothing checks the range, so the caller must ensure that at + 1 lies
    // inside the span.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::int16_t get_int16(std::span<const std::uint8_t> bytes, size_t at) {
    return static_cast<std::int16_t>(get_uint16(bytes, at));
}
inline std::int32_t get_int32(std::span<const std::uint8_t> bytes, size_t at) {
    // Each byte is widened to unsigned first, because a byte of 0x80 or more shifted by 24 as an
    // int would run into the sign bit.
    const std::uint32_t value = static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                                static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                                static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    return static_cast<std::int32_t>(value);
}
inline double get_double(std::span<const std::uint8_t> bytes, size_t at) {
    std::uint64_t value = 0;
    // Runs from the highest byte down, so that the byte at `at` ends up lowest.
    for (int i = 7; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
    return std::bit_cast<double>(value);
}

inline void put_uint16(std::span<std::uint8_t> bytes, size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void put_int16(std::span<std::uint8_t> bytes, size_t at, std::int16_t value) {
    put_uint16(bytes, at, static_cast<std::uint16_t>(value));
}
inline void put_int32(std::span<std::uint8_t> bytes, size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
inline void put_double(std::span<std::uint8_t> bytes, size_t at, double value) {
    // The bit pattern is stored, not a converted number, so get_double returns exactly the same
    // double.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}
