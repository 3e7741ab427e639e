// Where the display code finds the adapters' video memory by segment, as it writes it directly:
// - CGA: even rows at B800h, odd rows at BA00h, 80 bytes a row of each bank;
// - EGA: page 0 at A000h, page 1 at A800h (A000h:8000h), 80 bytes a row;
// - Hercules: page 0 at B000h, page 1 at B800h, row y in bank y mod 4 (2000h bytes each), 90 bytes a row.
// A byte holds eight pixels, the leftmost in bit 7.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t CGA_EVEN_ROWS_SEGMENT = 0xB800;
inline constexpr std::uint16_t CGA_ODD_ROWS_SEGMENT = 0xBA00;
inline constexpr int CGA_ROW_BYTES = 80;

inline constexpr std::uint16_t EGA_PAGE_0_SEGMENT = 0xA000;
inline constexpr std::uint16_t EGA_PAGE_1_SEGMENT = 0xA800;
inline constexpr std::uint16_t EGA_PAGE_1_OFFSET = 0x8000;
inline constexpr int EGA_ROW_BYTES = 80;

inline constexpr std::uint16_t HERCULES_PAGE_0_SEGMENT = 0xB000;
inline constexpr std::uint16_t HERCULES_PAGE_1_SEGMENT = 0xB800;
inline constexpr int HERCULES_BANK_BYTES = 0x2000;
inline constexpr int HERCULES_ROW_BYTES = 90;

inline constexpr int PIXELS_PER_BYTE = 8;
