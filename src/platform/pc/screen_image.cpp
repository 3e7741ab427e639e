/*
 * Copies the displayed page into an image of one colour number per pixel plus a palette. The image
 * is sized and its palette blackened first; then the mode picks the EGA or the one-bit capture,
 * which fills in the numbers and the colours that show. In the start-up mode neither runs.
 */
#include "platform/pc/screen_image.h"

#include "platform/pc/ega.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/memory.h"
#include "platform/pc/video.h"
#include "platform/pc/video_layout.h"

namespace {

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb LIT_MONOCHROME{0xFF, 0xFF, 0xFF};

void capture_one_bit_screen(ScreenImage& image) {
    const auto memory = monochrome_and_cga_memory();
    const bool cga = video_mode() == VideoMode::cga;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t offset = cga ? cga_byte_offset(x, y) : hercules_byte_offset(displayed_page(), x, y);
            image.colors[static_cast<std::size_t>(y) * image.width + x] = (memory[offset] & pixel_bit(x)) ? 1 : 0;
        }
    }
    // Number 0 keeps the black that capture_screen filled in.
    image.palette[1] = LIT_MONOCHROME;
}

// Eight pixels at a time: the byte of each plane gives one bit of each of them.
void capture_ega_screen(ScreenImage& image) {
    const EgaPlanes& planes = ega_planes();
    const int page = displayed_page();
    // Moves on eight pixels for each byte, without regard to x, so the width must be a multiple of
    // 8 for rows to stay aligned.
    std::uint8_t* colors = image.colors.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; x += 8) {
            const std::uint32_t offset = ega_byte_offset(page, x, y);
            const unsigned bytes[EGA_PLANE_COUNT] = {planes[0][offset], planes[1][offset], planes[2][offset],
                                                     planes[3][offset]};
            // Plane 0 gives the lowest bit of the number: a pixel set in planes 0 and 2 only is
            // colour 5.
            for (int bit = 7; bit >= 0; --bit) {
                *colors++ = static_cast<std::uint8_t>(((bytes[0] >> bit) & 1) | ((bytes[1] >> bit) & 1) << 1 |
                                                      ((bytes[2] >> bit) & 1) << 2 | ((bytes[3] >> bit) & 1) << 3);
            }
        }
    }
    // With the display off the numbers are still captured, but all of them show black.
    if (!ega_display_on()) return;
    for (int color = 0; color < SCREEN_PALETTE_SIZE; ++color)
        image.palette[color] = ega_color_rgb(ega_palette_register(color));
}

}  // namespace

ScreenImage capture_screen() {
    ScreenImage image;
    const ScreenGeometry geometry = screen_geometry();
    image.width = geometry.width;
    image.height = geometry.height;
    image.colors.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    image.palette.fill(BLACK);
    if (video_mode() == VideoMode::ega) capture_ega_screen(image);
    else if (video_mode() != VideoMode::start_up) capture_one_bit_screen(image);
    return image;
}
