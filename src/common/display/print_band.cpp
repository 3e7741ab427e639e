/*
 * Holds a band of the page as bits and turns dot coordinates into bit positions. Single dot reads
 * and writes go through bit_place, which refuses what lies outside; with no bitmap allocated,
 * writes do nothing and reads give false. The window and band_height must be set before anything
 * is plotted and stay fixed until the band is used, since every bit number depends on them.
 */
#include "common/display/print_band.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/display/screen_clip.h"

bool print_band_mode = false;
double print_scale_x = 1.0;
double print_scale_y = 1.0;
ScreenCoord band_x0 = 0;
ScreenCoord band_x1 = 0;
ScreenCoord band_y0 = 0;
ScreenCoord band_y1 = 0;
int band_height = 0;
int band_width = 0;
bool thick_points = false;
std::vector<std::uint8_t> bit_buffer;
std::function<bool(std::size_t bytes)> band_memory_available = [](std::size_t) { return true; };

namespace {

bool in_window(ScreenCoord x, ScreenCoord y) { return band_x0 <= x && x <= band_x1 && band_y0 <= y && y <= band_y1; }

struct BitPlace {
    std::size_t byte = 0;
    std::uint8_t mask = 0;
};

// The place of the dot's bit, or none outside the window or beyond the bitmap's bytes.
std::optional<BitPlace> bit_place(ScreenCoord x, ScreenCoord y) {
    if (!in_window(x, y)) return std::nullopt;
    // With band_x0 = 512, band_y0 = 0 and a height of 400, dot (514, 11) has n = 2 x 400 + 11 =
    // 811, which is byte 101 under mask 10h.
    const ScreenCoord n = (x - band_x0) * band_height + (y - band_y0);
    if (n < 0) return std::nullopt;
    const auto byte = static_cast<std::size_t>(n >> 3);
    if (byte >= bit_buffer.size()) return std::nullopt;
    return BitPlace{byte, static_cast<std::uint8_t>(0x80 >> (n & 7))};
}

// One dot more than the scale, truncated, so that blocks of neighbouring pixels leave no gap: at
// 2.5, pixels 0, 1 and 2 start at dots 0, 2 and 5, and each block is 3 wide.
ScreenCoord block_side(double scale) { return truncate_to_screen(scale + 1.0); }

}  // namespace

bool allocate_bit_buffer(std::size_t bytes) {
    bit_buffer.clear();
    // clear alone keeps the capacity; the old bitmap is given up before the new one is asked for,
    // so the two need not exist together.
    bit_buffer.shrink_to_fit();
    // An empty function counts as consent, since calling it would throw.
    if (band_memory_available && !band_memory_available(bytes)) return false;
    bit_buffer.assign(bytes, 0);
    return true;
}

void free_bit_buffer() {
    bit_buffer.clear();
    bit_buffer.shrink_to_fit();
}

bool band_test_bit(ScreenCoord x, ScreenCoord y) {
    const std::optional<BitPlace> place = bit_place(x, y);
    return place && (bit_buffer[place->byte] & place->mask) != 0;
}

void band_set_bit(ScreenCoord x, ScreenCoord y, int color) {
    const std::optional<BitPlace> place = bit_place(x, y);
    if (!place) return;
    if (color != 0)
        bit_buffer[place->byte] |= place->mask;
    else
        bit_buffer[place->byte] &= static_cast<std::uint8_t>(~place->mask);
}

void band_plot(ScreenCoord x, ScreenCoord y, int color) {
    if (thick_points)
        band_plot_thick(x, y, color);
    else
        band_set_bit(x, y, color);
}

void band_plot_thick(ScreenCoord x, ScreenCoord y, int color) {
    const ScreenCoord nx = block_side(print_scale_x), ny = block_side(print_scale_y);
    // Only the part of the block in the window can change a bit.
    const ScreenCoord left = std::max(x, band_x0), right = std::min(x + nx - 1, band_x1);
    const ScreenCoord top = std::max(y, band_y0), bottom = std::min(y + ny - 1, band_y1);
    for (ScreenCoord dot_x = left; dot_x <= right; ++dot_x)
        for (ScreenCoord dot_y = top; dot_y <= bottom; ++dot_y) band_set_bit(dot_x, dot_y, color);
}

void clear_band() { std::fill(bit_buffer.begin(), bit_buffer.end(), std::uint8_t{0}); }

ScreenPoint band_dot_of_pixel(ScreenPoint pixel) {
    return {truncate_to_screen(static_cast<double>(pixel.x) * print_scale_x),
            truncate_to_screen(static_cast<double>(pixel.y) * print_scale_y)};
}
