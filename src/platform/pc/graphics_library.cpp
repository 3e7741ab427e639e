#include "platform/pc/graphics_library.h"

#include <algorithm>
#include <array>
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

// Writers of the pixels of one byte in a fixed colour, each for one layout, so that a line's walk calls no
// function per pixel: offset_of names the byte of a pixel on the screen, write sets the pixels of the mask.
constexpr std::array<std::uint32_t, 16> EGA_FILLS = [] {
    std::array<std::uint32_t, 16> fills{};
    for (std::uint32_t color = 0; color < fills.size(); ++color)
        for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane)
            if (((color >> plane) & 1) != 0) fills[color] |= 0xFFu << (8 * plane);
    return fills;
}();

struct EgaByteWriter {
    EgaPlanes& planes;
    std::uint32_t fill = 0;  // a byte a plane, plane 0 lowest: all ones where the colour has the plane's bit
    EgaByteWriter(EgaPlanes& ega, int color) : planes(ega), fill(EGA_FILLS[static_cast<std::size_t>(color & 15)]) {}
    [[nodiscard]] static std::uint32_t offset_of(int x, int y) { return ega_byte_offset(0, x, y); }
    // The four bytes are read before any is written: the planes lie 64 KB apart, and a read behind a write
    // to an address of the same low bits waits for it.
    void write(std::uint32_t offset, std::uint8_t mask) const {
        const std::uint32_t spread = mask * 0x01010101u;
        const std::uint32_t old = static_cast<std::uint32_t>(planes[0][offset]) |
                                  static_cast<std::uint32_t>(planes[1][offset]) << 8 |
                                  static_cast<std::uint32_t>(planes[2][offset]) << 16 |
                                  static_cast<std::uint32_t>(planes[3][offset]) << 24;
        const std::uint32_t now = (old & ~spread) | (fill & spread);
        planes[0][offset] = static_cast<std::uint8_t>(now);
        planes[1][offset] = static_cast<std::uint8_t>(now >> 8);
        planes[2][offset] = static_cast<std::uint8_t>(now >> 16);
        planes[3][offset] = static_cast<std::uint8_t>(now >> 24);
    }
};

template <std::uint32_t (*byte_offset)(int, int)>
struct OneBitByteWriter {
    std::uint8_t* memory;
    bool lit;
    [[nodiscard]] static std::uint32_t offset_of(int x, int y) { return byte_offset(x, y); }
    void write(std::uint32_t offset, std::uint8_t mask) const {
        std::uint8_t& byte = memory[offset];
        byte = lit ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
    }
};

constexpr std::uint32_t hercules_page_0_offset(int x, int y) { return hercules_byte_offset(0, x, y); }

// The pixels of a walk gathered by byte: consecutive pixels in one byte are written together, which gives
// the same screen, every pixel being of the one colour.
template <typename ByteWriter>
class GatheredPixels {
public:
    explicit GatheredPixels(const ByteWriter& writer) : writer_(writer) {}
    GatheredPixels(const GatheredPixels&) = delete;
    GatheredPixels& operator=(const GatheredPixels&) = delete;
    ~GatheredPixels() { flush(); }

    void add(int x, int y) {
        const std::uint32_t offset = ByteWriter::offset_of(x, y);
        if (offset != offset_) {
            flush();
            offset_ = offset;
            mask_ = 0;
        }
        mask_ = static_cast<std::uint8_t>(mask_ | pixel_bit(x));
    }

private:
    void flush() {
        if (mask_ != 0) writer_.write(offset_, mask_);
    }

    const ByteWriter& writer_;
    std::uint32_t offset_ = 0;
    std::uint8_t mask_ = 0;
};

// The walk of a solid line that lies in the clip region whole, as walk_line walks it. Along x the pixels of
// one byte are written together; along y every step is a row of its own.
template <typename ByteWriter>
void walk_solid_line(int x0, int y0, int x1, int y1, const ByteWriter& writer) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    // Ends at most a pixel apart either way are the whole line, the commonest one on a map drawn whole.
    if (dx <= 1 && dy <= 1) {
        writer.write(ByteWriter::offset_of(x0, y0), pixel_bit(x0));
        writer.write(ByteWriter::offset_of(x1, y1), pixel_bit(x1));
        return;
    }
    const int x_step = x1 < x0 ? -1 : 1, y_step = y1 < y0 ? -1 : 1;
    int x = x0, y = y0;
    if (dx >= dy) {
        const int denominator = 2 * std::max(dx, 1);
        int remainder = dx;
        std::uint32_t offset = ByteWriter::offset_of(x, y);
        std::uint8_t mask = 0;
        for (int k = 0; k <= dx; ++k) {
            const std::uint32_t here = ByteWriter::offset_of(x, y);
            if (here != offset) {
                writer.write(offset, mask);
                offset = here;
                mask = 0;
            }
            mask = static_cast<std::uint8_t>(mask | pixel_bit(x));
            x += x_step;
            remainder += 2 * dy;
            if (remainder >= denominator) {
                remainder -= denominator;
                y += y_step;
            }
        }
        writer.write(offset, mask);
        return;
    }
    const int denominator = 2 * dy;
    int remainder = dy;
    for (int k = 0; k <= dy; ++k) {
        writer.write(ByteWriter::offset_of(x, y), pixel_bit(x));
        y += y_step;
        remainder += 2 * dx;
        if (remainder >= denominator) {
            remainder -= denominator;
            x += x_step;
        }
    }
}

// The walk of any other line from (x0, y0) over n = max(|dx|, |dy|) steps: step k lies k pixels along the longer axis,
// and round(k x minor / major) across it, a half rounded up (k from the start). Only the steps whose major
// coordinate lies in the clip region are visited, each found as the whole walk would find it. True when a
// pixel was written.
template <typename ByteWriter>
bool walk_line(int x0, int y0, int x1, int y1, const ByteWriter& writer) {
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long major = x_major ? std::llabs(dx) : std::llabs(dy);
    const long long minor = x_major ? std::llabs(dy) : std::llabs(dx);
    const int major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const long long major_start = x_major ? x0 : y0;
    const long long minor_start = x_major ? y0 : x0;
    GatheredPixels<ByteWriter> pixels(writer);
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
                pixels.add(x, y);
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
    const int largest = screen_geometry_of(video_mode()).largest_color;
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
    const int x0 = position_x, y0 = position_y;
    position_x = x;
    position_y = y;
    const VideoMode mode = video_mode();
    if (mode == VideoMode::start_up) return;
    std::uint8_t* const one_bit_memory = monochrome_and_cga_memory().data();
    const bool lit = drawing_color != 0;
    // A solid line whose ends lie in the clip region lies there whole: every step is a pixel.
    if (line_style == LINE_STYLE_SOLID && clip.holds(x0, y0) && clip.holds(x, y)) {
        if (mode == VideoMode::ega)
            walk_solid_line(x0, y0, x, y, EgaByteWriter(ega_planes(), drawing_color));
        else if (mode == VideoMode::cga)
            walk_solid_line(x0, y0, x, y, OneBitByteWriter<cga_byte_offset>{one_bit_memory, lit});
        else
            walk_solid_line(x0, y0, x, y, OneBitByteWriter<hercules_page_0_offset>{one_bit_memory, lit});
        mark_screen_changed();
        return;
    }
    bool wrote = false;
    if (mode == VideoMode::ega)
        wrote = walk_line(x0, y0, x, y, EgaByteWriter(ega_planes(), drawing_color));
    else if (mode == VideoMode::cga)
        wrote = walk_line(x0, y0, x, y, OneBitByteWriter<cga_byte_offset>{one_bit_memory, lit});
    else
        wrote = walk_line(x0, y0, x, y, OneBitByteWriter<hercules_page_0_offset>{one_bit_memory, lit});
    if (wrote) mark_screen_changed();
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
