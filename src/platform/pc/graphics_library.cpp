#include "platform/pc/graphics_library.h"

#include <algorithm>
#include <cstdlib>

#include "platform/pc/ega.h"
#include "platform/pc/memory.h"
#include "platform/pc/video.h"
#include "platform/pc/video_bios.h"
#include "platform/pc/video_layout.h"
#include "platform/pc/video_pixels.h"

namespace {

struct ClipRegion {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive; empty when x1 > x2 or y1 > y2
    [[nodiscard]] bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

int drawing_color = 0;
std::uint16_t line_style = LINE_STYLE_SOLID;
ClipRegion clip;
int position_x = 0;
int position_y = 0;

void start_afresh() {
    const ScreenGeometry geometry = screen_geometry();
    drawing_color = geometry.largest_color;
    line_style = LINE_STYLE_SOLID;
    clip = {0, 0, geometry.width - 1, geometry.height - 1};
    position_x = position_y = 0;
}

// Writers of one pixel in a fixed colour, each for one layout, so that a line's walk calls no function per
// pixel. The pixel lies on the screen.
struct EgaPixelWriter {
    EgaPlanes& planes;
    int color;
    void operator()(int x, int y) const {
        const std::uint32_t offset = ega_byte_offset(0, x, y);
        const std::uint8_t bit = pixel_bit(x);
        for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
            std::uint8_t& byte = planes[plane][offset];
            byte = ((color >> plane) & 1) ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
        }
    }
};

template <std::uint32_t (*byte_offset)(int, int)>
struct OneBitPixelWriter {
    std::uint8_t* memory;
    bool lit;
    void operator()(int x, int y) const {
        std::uint8_t& byte = memory[byte_offset(x, y)];
        byte = lit ? static_cast<std::uint8_t>(byte | pixel_bit(x)) : static_cast<std::uint8_t>(byte & ~pixel_bit(x));
    }
};

constexpr std::uint32_t hercules_page_0_offset(int x, int y) { return hercules_byte_offset(0, x, y); }

// The walk of a line from (x0, y0) over n = max(|dx|, |dy|) steps: step k lies k pixels along the longer axis,
// and round(k x minor / major) across it, a half rounded up (k from the start). Only the steps whose major
// coordinate lies in the clip region are visited, each found as the whole walk would find it. True when a
// pixel was written.
template <typename PixelWriter>
bool walk_line(int x0, int y0, int x1, int y1, const PixelWriter& write) {
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long major = x_major ? std::llabs(dx) : std::llabs(dy);
    const long long minor = x_major ? std::llabs(dy) : std::llabs(dx);
    const int major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const long long major_start = x_major ? x0 : y0;
    const long long minor_start = x_major ? y0 : x0;
    const long long clip_low = x_major ? clip.x1 : clip.y1;
    const long long clip_high = x_major ? clip.x2 : clip.y2;

    long long first = major_step > 0 ? clip_low - major_start : major_start - clip_high;
    long long last = major_step > 0 ? clip_high - major_start : major_start - clip_low;
    first = std::max(first, 0LL);
    last = std::min(last, major);
    if (first > last) return false;

    bool wrote = false;
    const long long denominator = 2 * std::max(major, 1LL);
    const long long numerator = 2 * first * minor + major;
    long long offset = numerator / denominator;
    long long remainder = numerator % denominator;
    for (long long k = first; k <= last; ++k) {
        if ((line_style >> (15 - (k & 15))) & 1) {
            const long long m = major_start + major_step * k;
            const long long n = minor_start + minor_step * offset;
            const auto x = static_cast<int>(x_major ? m : n);
            const auto y = static_cast<int>(x_major ? n : m);
            if (clip.holds(x, y)) {
                write(x, y);
                wrote = true;
            }
        }
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
    return wrote;
}

}  // namespace

int graphics_set_video_mode(int mode) {
    VideoMode wanted = VideoMode::start_up;
    switch (mode) {
    case GRAPHICS_MODE_CGA: wanted = VideoMode::cga; break;
    case GRAPHICS_MODE_EGA: wanted = VideoMode::ega; break;
    case GRAPHICS_MODE_HERCULES: wanted = VideoMode::hercules; break;
    case GRAPHICS_MODE_START_UP: wanted = VideoMode::start_up; break;
    default: return 0;
    }
    if (!video_bios_switch_mode(wanted)) return 0;
    start_afresh();
    return 1;
}

int graphics_set_color(int color) {
    const int previous = drawing_color;
    const int largest = screen_geometry().largest_color;
    drawing_color = color < 0 || color > largest ? largest : color;
    return previous;
}

int graphics_color() { return drawing_color; }

void graphics_set_line_style(std::uint16_t mask) { line_style = mask; }

void graphics_set_clip_region(int x1, int y1, int x2, int y2) {
    const ScreenGeometry geometry = screen_geometry();
    clip = {std::max(std::min(x1, x2), 0), std::max(std::min(y1, y2), 0), std::min(std::max(x1, x2), geometry.width - 1),
            std::min(std::max(y1, y2), geometry.height - 1)};
}

void graphics_clear_screen() {
    switch (video_mode()) {
    case VideoMode::ega:
        for (auto& plane : ega_planes()) std::fill(plane.begin(), plane.begin() + EGA_PAGE_BYTES, std::uint8_t{0});
        break;
    case VideoMode::cga:
        std::ranges::fill(monochrome_and_cga_memory().subspan(CGA_OFFSET_IN_B000, 2 * CGA_ODD_BANK), std::uint8_t{0});
        break;
    case VideoMode::hercules:
        std::ranges::fill(monochrome_and_cga_memory().subspan(0, HERCULES_PAGE_BYTES), std::uint8_t{0});
        break;
    case VideoMode::start_up: return;
    }
    mark_screen_changed();
}

void graphics_move_to(int x, int y) {
    position_x = x;
    position_y = y;
}

void graphics_line_to(int x, int y) {
    bool wrote = false;
    switch (video_mode()) {
    case VideoMode::ega: wrote = walk_line(position_x, position_y, x, y, EgaPixelWriter{ega_planes(), drawing_color}); break;
    case VideoMode::cga:
        wrote = walk_line(position_x, position_y, x, y,
                          OneBitPixelWriter<cga_byte_offset>{monochrome_and_cga_memory().data(), drawing_color != 0});
        break;
    case VideoMode::hercules:
        wrote = walk_line(position_x, position_y, x, y,
                          OneBitPixelWriter<hercules_page_0_offset>{monochrome_and_cga_memory().data(), drawing_color != 0});
        break;
    case VideoMode::start_up: break;
    }
    if (wrote) mark_screen_changed();
    position_x = x;
    position_y = y;
}

int graphics_set_pixel(int x, int y) {
    if (video_mode() == VideoMode::start_up || !clip.holds(x, y)) return OUTSIDE_CLIP_REGION;
    const int previous = read_screen_pixel(x, y);
    write_screen_pixel(x, y, drawing_color);
    mark_screen_changed();
    return previous;
}

int graphics_get_pixel(int x, int y) {
    if (video_mode() == VideoMode::start_up || !clip.holds(x, y)) return OUTSIDE_CLIP_REGION;
    return read_screen_pixel(x, y);
}

void graphics_set_text_position(int row, int column) { video_bios_set_cursor({row - 1, column - 1}); }
