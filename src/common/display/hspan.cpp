/*
 * Draws a horizontal run by splitting it at video byte boundaries. draw_hspan orders the ends,
 * cuts them to the screen, plots the pixels of partial bytes one by one and gives the whole bytes
 * between them to write_whole_bytes, which finds each through video_byte and writes video memory
 * directly. CGA takes a separate path in pixel pairs. On EGA the whole-byte step changes the
 * adapter's write mode and masks and does not restore them.
 */
#include "common/display/hspan.h"

#include <algorithm>
#include <cstdint>

#include "common/display/adapter.h"
#include "common/display/ega_registers.h"
#include "common/display/lines.h"
#include "common/display/video_segments.h"
#include "platform/pc/memory.h"

namespace {

constexpr std::uint8_t PLANE_3 = 3;
constexpr int CGA_PAIRS_PER_BYTE = 4;

struct VideoByte {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;
};

// CGA keeps even and odd rows in two banks and Hercules spreads rows over four: row 5 on Hercules
// is row 1 of bank 1, at HERCULES_BANK_BYTES + HERCULES_ROW_BYTES + byte_in_row.
VideoByte video_byte(int byte_in_row, int y) {
    if (adapter_is_ega()) return {EGA_PAGE_0_SEGMENT, static_cast<std::uint16_t>(EGA_ROW_BYTES * y + byte_in_row)};
    if (adapter_is_cga())
        return {(y & 1) ? CGA_ODD_ROWS_SEGMENT : CGA_EVEN_ROWS_SEGMENT,
                static_cast<std::uint16_t>(CGA_ROW_BYTES * (y >> 1) + byte_in_row)};
    return {HERCULES_PAGE_0_SEGMENT,
            static_cast<std::uint16_t>(HERCULES_BANK_BYTES * (y & 3) + HERCULES_ROW_BYTES * (y >> 2) + byte_in_row)};
}

void invert_video_byte(VideoByte byte) {
    const std::uint8_t value = read_memory_byte(byte.segment, byte.offset);
    write_memory_byte(byte.segment, byte.offset, static_cast<std::uint8_t>(~value));
}

void plot_pixels(int x1, int x2, int y, int color) {
    for (int x = x1; x <= x2; ++x) plot_screen_pixel(x, y, color);
}

// Whole bytes first..last of row y. On EGA an inverting span inverts plane 3 only; a real colour is written to
// all four planes in write mode 2, the read loading the latches first.
void write_whole_bytes(int first, int last, int y, int color) {
    if (adapter_is_ega() && color == XOR_COLOR) {
        ega_write_mode_register(EGA_MODE_WRITE_0);
        // Inverting reads a byte and writes it back flipped, so the plane selected for reading
        // must be the one the map mask opens for writing.
        ega_write_read_map_select(PLANE_3);
        ega_write_mode_register(EGA_MODE_WRITE_0);
        ega_write_bit_mask(EGA_ALL_BITS);
        ega_write_map_mask(EGA_PLANE_3);
    } else if (adapter_is_ega()) {
        ega_write_mode_register(EGA_MODE_WRITE_2);
        ega_write_map_mask(EGA_ALL_PLANES);
        ega_write_bit_mask(EGA_ALL_BITS);
    }
    for (int byte = first; byte <= last; ++byte) {
        const VideoByte address = video_byte(byte, y);
        if (adapter_is_ega() && color != XOR_COLOR) {
            (void)read_memory_byte(address.segment, address.offset);
            write_memory_byte(address.segment, address.offset, static_cast<std::uint8_t>(color));
        } else {
            invert_video_byte(address);
        }
    }
}

// CGA takes the span in pixel pairs: a pair that does not fill its byte shows only its even pixel.
void draw_cga_span(int x1, int x2, int y, int color) {
    const int first_pair = x1 >> 1;
    const int last_pair = x2 >> 1;
    const auto plot_pairs = [&](int from, int to) {
        for (int pair = from; pair <= to; ++pair) plot_screen_pixel(2 * pair, y, color);
    };
    if (first_pair / CGA_PAIRS_PER_BYTE == last_pair / CGA_PAIRS_PER_BYTE) {
        plot_pairs(first_pair, last_pair);
        return;
    }
    // Pixels 3 to 20 are pairs 1 to 10: pairs 1 to 3 plot pixels 2, 4 and 6, byte 1 is inverted
    // whole, and pairs 8 to 10 plot 16, 18 and 20.
    const int first_whole = (first_pair + CGA_PAIRS_PER_BYTE - 1) / CGA_PAIRS_PER_BYTE;
    const int last_whole = (last_pair + 1) / CGA_PAIRS_PER_BYTE - 1;
    plot_pairs(first_pair, first_whole * CGA_PAIRS_PER_BYTE - 1);
    write_whole_bytes(first_whole, last_whole, y, color);
    plot_pairs((last_whole + 1) * CGA_PAIRS_PER_BYTE, last_pair);
}

}  // namespace

void draw_hspan(ScreenCoord x1, ScreenCoord x2, ScreenCoord y, int color) {
    if (x1 > x2) std::swap(x1, x2);
    const int width = adapter_screen_width();
    if (y < 0 || y >= adapter_screen_height() || x2 < 0 || x1 >= width) return;
    const int left = static_cast<int>(std::max<ScreenCoord>(x1, 0));
    const int right = static_cast<int>(std::min<ScreenCoord>(x2, width - 1));
    const int row = static_cast<int>(y);

    // A lone pixel skips the CGA pair path, which would plot pixel 4 for pixel 5.
    if (left == right) {
        plot_screen_pixel(left, row, color);
        return;
    }
    if (adapter_is_cga()) {
        draw_cga_span(left, right, row, color);
        return;
    }
    if (left / PIXELS_PER_BYTE == right / PIXELS_PER_BYTE) {
        plot_pixels(left, right, row, color);
        return;
    }
    // The first whole byte is rounded up and the last down, so there may be none: at 8 pixels a
    // byte, 3 to 12 gives first_whole 1 and last_whole 0, and only the two plotted runs, 3 to 7
    // and 8 to 12, draw.
    const int first_whole = (left + PIXELS_PER_BYTE - 1) / PIXELS_PER_BYTE;
    const int last_whole = (right + 1) / PIXELS_PER_BYTE - 1;
    plot_pixels(left, first_whole * PIXELS_PER_BYTE - 1, row, color);
    write_whole_bytes(first_whole, last_whole, row, color);
    plot_pixels((last_whole + 1) * PIXELS_PER_BYTE, right, row, color);
}
