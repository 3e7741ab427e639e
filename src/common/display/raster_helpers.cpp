/*
 * Reads eight screen pixels as one byte on each adapter and copies the map area between the two
 * EGA pages. read_pattern_byte chooses the way: Hercules asks the graphics library pixel by pixel,
 * the others join aligned bytes from get_pixel_byte. Reading on EGA reprograms the mode, colour
 * compare and colour don't care registers and leaves them so, while the page copies depend on the
 * write mode and map mask in force when they are called.
 */
#include "common/display/raster_helpers.h"

#include <algorithm>

#include "common/display/far_memory.h"
#include "common/display/adapter.h"
#include "common/display/ega_registers.h"
#include "common/display/video_segments.h"
#include "platform/pc/ega.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/memory.h"
#include "platform/pc/video.h"

namespace {

constexpr std::size_t EGA_MAP_AREA_BYTES = 26880;

// far_move of the map area from one page to the other. In write mode 1 it comes to a copy of each plane that
// the map mask enables, the latches holding the last byte read and the screen changed when page 0 is written;
// so it is done plane by plane.
void copy_map_area_between_pages(std::uint16_t from, std::uint16_t to) {
    const auto mode = ega_graphics_register(static_cast<std::uint8_t>(EgaGraphicsRegister::mode));
    // Only write mode 1 stores the latches unchanged; in the other modes the written byte passes
    // through the write logic, and a plain copy of planes would give a different result.
    if ((mode & EGA_WRITE_MODE_BITS) != 1) {
        far_move(EGA_MAP_AREA_BYTES, from, EGA_PAGE_0_SEGMENT, to, EGA_PAGE_0_SEGMENT);
        return;
    }
    // Bit p enables plane p: a mask of 5 copies planes 0 and 2 and leaves 1 and 3 of the target as
    // they were.
    const auto map_mask = ega_sequencer_register(static_cast<std::uint8_t>(EgaSequencerRegister::map_mask));
    EgaPlanes& planes = ega_planes();
    for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane)
        if (((map_mask >> plane) & 1) != 0)
            std::copy_n(planes[plane].begin() + from, EGA_MAP_AREA_BYTES, planes[plane].begin() + to);
    // One read of the last source byte leaves the latches as a copy byte by byte would, for code
    // that writes from them next.
    const auto last = static_cast<std::uint16_t>(EGA_MAP_AREA_BYTES - 1);
    (void)ega_cpu_read(static_cast<std::uint16_t>(from + last));
    // The area lies within one page: it changes the screen when that page is shown.
    note_video_memory_written(pc_linear_address(EGA_PAGE_0_SEGMENT, to));
}
constexpr int CGA_BANK_ROW_BYTES = CGA_ROW_BYTES / 2;  // times y: a row of the bank for every second row
constexpr int PIXEL_BYTE_X_LIMIT = 639;
constexpr int CGA_LAST_ROW = 199;
constexpr int EGA_LAST_ROW = 349;
// Reads as eight covered pixels, so a place for text that runs off the screen scores as crowded.
constexpr std::uint8_t OUTSIDE_PIXELS = 0xFF;

std::uint8_t cga_pixel_byte(int x, int y) {
    if (y < 0 || y > CGA_LAST_ROW) return OUTSIDE_PIXELS;
    // Each bank holds every second row, so half a row's bytes times an even y gives the offset:
    // row 6 is the fourth row of its bank, at 40 x 6 = 240. Row 7 has the same offset in the odd
    // bank.
    if (y % 2 == 0) return read_memory_byte(CGA_EVEN_ROWS_SEGMENT, static_cast<std::uint16_t>(CGA_BANK_ROW_BYTES * y + (x >> 3)));
    return read_memory_byte(CGA_ODD_ROWS_SEGMENT, static_cast<std::uint16_t>(CGA_BANK_ROW_BYTES * (y - 1) + (x >> 3)));
}

std::uint8_t ega_pixel_byte(int x, int y, int color, int page) {
    if (y < 0 || y > EGA_LAST_ROW) return OUTSIDE_PIXELS;
    ega_write_mode_register(EGA_MODE_READ_1);
    ega_write_color_compare(static_cast<std::uint8_t>(color == ANY_COLOR ? 0 : color));
    // A plane takes part in the comparison when its bit is set here, so with all four set a pixel
    // matches only on its whole colour. The registers must be set before the read below.
    ega_write_color_dont_care(EGA_ALL_PLANES);
    const std::uint16_t segment = page == 0 ? EGA_PAGE_0_SEGMENT : EGA_PAGE_1_SEGMENT;
    const std::uint8_t matches = read_memory_byte(segment, static_cast<std::uint16_t>(EGA_ROW_BYTES * y + (x >> 3)));
    return color == ANY_COLOR ? static_cast<std::uint8_t>(~matches) : matches;
}

std::uint8_t hercules_pattern_byte(int x, int y, int color) {
    std::uint8_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        const int pixel = graphics_get_pixel(x + i, y);
        // Testing for above 0 rather than nonzero keeps a negative pixel value from counting.
        const bool counted = color <= 0 ? pixel > 0 : pixel == color;
        if (counted) bits = static_cast<std::uint8_t>(bits | (1u << i));
    }
    return bits;
}

}  // namespace

void set_raster_bit(int flag, std::uint8_t& byte, int bit) {
    // Only the low three bits of the number count, so bit 9 means bit 1.
    const auto mask = static_cast<std::uint8_t>(1u << (bit & 7));
    byte = (flag & 0xFF) != 0 ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

int test_raster_bit(std::uint8_t byte, int bit) { return (byte >> (bit & 7)) & 1; }

void save_ega_page() { copy_map_area_between_pages(0, EGA_PAGE_1_OFFSET); }

void restore_ega_page() { copy_map_area_between_pages(EGA_PAGE_1_OFFSET, 0); }

std::uint8_t get_pixel_byte(int x, int y, int color, int page) {
    if (x < 0 || x > PIXEL_BYTE_X_LIMIT) return OUTSIDE_PIXELS;
    return adapter_is_cga() ? cga_pixel_byte(x, y) : ega_pixel_byte(x, y, color, page);
}

std::uint8_t read_pattern_byte(int x, int y, int color) {
    if (!adapter_is_cga() && !adapter_is_ega()) return hercules_pattern_byte(x, y, color);
    if (x % 8 == 0) return get_pixel_byte(x, y, color, 0);
    const int shift = x & 7;
    const unsigned first = get_pixel_byte(x, y, color, 0);
    const unsigned second = get_pixel_byte(x + 8, y, color, 0);
    // For x = 13 the two bytes hold pixels 8 to 23; shifting right by 3 brings pixel 13 to bit 7,
    // and the cast drops pixels 8 to 12. At x = -3 the first byte is FFh, so three set bits come
    // before pixels 0 to 4.
    return static_cast<std::uint8_t>(((first << 8) | second) >> (8 - shift));
}
