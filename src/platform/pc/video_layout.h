// Where each pixel of the three screens lies in video memory, as offsets into the memory of its adapter:
// - CGA 640 x 200: from B800h, even rows in the bank at 0, odd rows in the bank at 2000h, 80 bytes a row;
// - EGA 640 x 350: the same offset in each of the four planes, 80 bytes a row, page 1 at 8000h;
// - Hercules 720 x 348: from B000h (page 0) or B800h (page 1), row y in bank y mod 4 at 2000h x (y mod 4),
//   90 bytes a row.
// In every layout a byte holds eight pixels, the leftmost in bit 7.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t CGA_OFFSET_IN_B000 = 0x8000;
inline constexpr std::uint32_t CGA_ODD_BANK = 0x2000;
inline constexpr std::uint32_t CGA_BYTES_PER_ROW = 80;
inline constexpr std::uint32_t HERCULES_PAGE_BYTES = 0x8000;
inline constexpr std::uint32_t HERCULES_BANK_BYTES = 0x2000;
inline constexpr std::uint32_t HERCULES_BYTES_PER_ROW = 90;
inline constexpr std::uint32_t EGA_PAGE_BYTES = 0x8000;
inline constexpr std::uint32_t EGA_ROW_BYTES = 80;

// Offsets into B000h-BFFFh (monochrome_and_cga_memory) and into an EGA plane; x and y must lie on the screen.
[[nodiscard]] constexpr std::uint32_t cga_byte_offset(int x, int y) {
    return CGA_OFFSET_IN_B000 + static_cast<std::uint32_t>(y & 1) * CGA_ODD_BANK +
           static_cast<std::uint32_t>(y >> 1) * CGA_BYTES_PER_ROW + static_cast<std::uint32_t>(x >> 3);
}

[[nodiscard]] constexpr std::uint32_t hercules_byte_offset(int page, int x, int y) {
    return static_cast<std::uint32_t>(page) * HERCULES_PAGE_BYTES + static_cast<std::uint32_t>(y & 3) * HERCULES_BANK_BYTES +
           static_cast<std::uint32_t>(y >> 2) * HERCULES_BYTES_PER_ROW + static_cast<std::uint32_t>(x >> 3);
}

[[nodiscard]] constexpr std::uint32_t ega_byte_offset(int page, int x, int y) {
    return static_cast<std::uint32_t>(page) * EGA_PAGE_BYTES + static_cast<std::uint32_t>(y) * EGA_ROW_BYTES +
           static_cast<std::uint32_t>(x >> 3);
}

[[nodiscard]] constexpr std::uint8_t pixel_bit(int x) { return static_cast<std::uint8_t>(0x80u >> (x & 7)); }
