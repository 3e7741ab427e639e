/*
 * Turns a pixel position into a byte offset and a bit mask for the current mode, then reads or
 * changes that one bit, in each plane on EGA or in the single shared memory on CGA and Hercules.
 * In the start-up mode reads give 0 and writes do nothing.
 */
#include "platform/pc/video_pixels.h"

#include "platform/pc/ega.h"
#include "platform/pc/memory.h"
#include "platform/pc/video.h"
#include "platform/pc/video_layout.h"

namespace {

// Takes every mode but CGA as Hercules, so callers must first rule out EGA and start-up. On CGA, x
// = 10, y = 3 gives offset A051h.
std::uint8_t& one_bit_byte(int x, int y) {
    const std::uint32_t offset = video_mode() == VideoMode::cga ? cga_byte_offset(x, y) : hercules_byte_offset(0, x, y);
    return monochrome_and_cga_memory()[offset];
}

}  // namespace

int read_screen_pixel(int x, int y) {
    const std::uint8_t bit = pixel_bit(x);
    switch (video_mode()) {
    case VideoMode::ega: {
        const std::uint32_t offset = ega_byte_offset(0, x, y);
        const EgaPlanes& planes = ega_planes();
        int color = 0;
        // Plane n supplies bit n of the colour: set bits in planes 0 and 2 give 5.
        for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane)
            if (planes[plane][offset] & bit) color |= 1 << plane;
        return color;
    }
    case VideoMode::cga:
    case VideoMode::hercules: return (one_bit_byte(x, y) & bit) ? 1 : 0;
    case VideoMode::start_up: break;
    }
    return 0;
}

void write_screen_pixel(int x, int y, int color) {
    const std::uint8_t bit = pixel_bit(x);
    switch (video_mode()) {
    case VideoMode::ega: {
        const std::uint32_t offset = ega_byte_offset(0, x, y);
        EgaPlanes& planes = ega_planes();
        for (int plane = 0; plane < EGA_PLANE_COUNT; ++plane) {
            std::uint8_t& byte = planes[plane][offset];
            byte = ((color >> plane) & 1) ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
        }
        return;
    }
    case VideoMode::cga:
    case VideoMode::hercules: {
        std::uint8_t& byte = one_bit_byte(x, y);
        byte = (color & 1) ? static_cast<std::uint8_t>(byte | bit) : static_cast<std::uint8_t>(byte & ~bit);
        return;
    }
    case VideoMode::start_up: break;
    }
}

// Doing it twice restores the pixel: on EGA 5 ^ 3 = 6, then 6 ^ 3 = 5.
void xor_screen_pixel(int x, int y, int color) { write_screen_pixel(x, y, read_screen_pixel(x, y) ^ color); }
