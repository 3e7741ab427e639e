// A tiny program on the real window, for the window's test: it sets the adapter's mode (given as "cga", "ega"
// or "hercules"), draws a test picture, and reports on its standard output every key word and mouse change
// that reaches it, until ESC or a request to quit. Given a file name after the mode, it writes the screen there
// as a PPM picture whenever it is about to wait, so that the test can compare it with the window. It ends with
// status 3 when the mode cannot be set.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/pc/graphics_library.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/pc/screen_image.h"
#include "platform/pc/video_bios.h"
#include "platform/pc/waiting.h"
#include "platform/sdl/window_host.h"

namespace {

constexpr int NO_ADAPTER = 3;
constexpr double PI = 3.14159265358979323846;

void write_text(TextPosition at, std::string_view text, std::uint8_t attribute) {
    for (const char character : text) {
        video_bios_set_cursor(at);
        video_bios_write_char(static_cast<std::uint8_t>(character), attribute, 1);
        ++at.column;
    }
}

void line(int x1, int y1, int x2, int y2) {
    graphics_move_to(x1, y1);
    graphics_line_to(x2, y2);
}

// A frame round the whole screen, a circle that looks round when the pixel has the given shape, colour bars.
void draw_test_picture(std::string_view name, double pixel_aspect) {
    const ScreenGeometry geometry = screen_geometry();
    const int right = geometry.width - 1, bottom = geometry.height - 1;
    graphics_set_color(15);
    line(0, 0, right, 0);
    line(right, 0, right, bottom);
    line(right, bottom, 0, bottom);
    line(0, bottom, 0, 0);
    const int cx = geometry.width / 2, cy = geometry.height / 2, radius = geometry.width / 5;
    graphics_move_to(cx + radius, cy);
    for (int step = 1; step <= 72; ++step) {
        const double angle = step * 2 * PI / 72;
        graphics_line_to(cx + static_cast<int>(std::lround(radius * std::cos(angle))),
                         cy + static_cast<int>(std::lround(radius * std::sin(angle) / pixel_aspect)));
    }
    for (int color = 0; color < 16; ++color) {
        graphics_set_color(color);
        for (int y = bottom - 40; y < bottom - 10; ++y) line(20 + color * 30, y, 40 + color * 30, y);
    }
    write_text({1, 2}, "KARTOVA window test:", 0x0F);
    write_text({1, 23}, name, 0x0E);
    write_text({3, 2}, "Keys typed arrive below; ESC ends.", 0x0B);
    write_text({4, 2}, "Inverted", 0x8F);
}

// Written beside the file and renamed, so that a reader never finds half a picture.
void write_screen_picture(const std::string& path) {
    const ScreenImage screen = capture_screen();
    const std::string written = path + ".new";
    std::FILE* file = std::fopen(written.c_str(), "wb");
    if (!file) return;
    std::fprintf(file, "P6\n%d %d\n255\n", screen.width, screen.height);
    for (std::size_t i = 0; i < screen.colors.size(); ++i) {
        const Rgb rgb = screen.palette[screen.colors[i]];
        const unsigned char bytes[3] = {rgb.red, rgb.green, rgb.blue};
        std::fwrite(bytes, 1, sizeof bytes, file);
    }
    std::error_code failed;
    if (std::fclose(file) == 0) std::filesystem::rename(written, path, failed);
}

void report(const char* format, unsigned value) {
    std::printf(format, value);
    std::fflush(stdout);
}

}  // namespace

int main(int argument_count, char** arguments) {
    const std::string_view mode = argument_count > 1 ? arguments[1] : "ega";
    const std::string picture_path = argument_count > 2 ? arguments[2] : "";
    install_window_host();
    const int graphics_mode = mode == "cga" ? GRAPHICS_MODE_CGA : mode == "hercules" ? GRAPHICS_MODE_HERCULES : GRAPHICS_MODE_EGA;
    if (graphics_set_video_mode(graphics_mode) == 0) {
        std::puts("no adapter");
        return NO_ADAPTER;
    }
    draw_test_picture(mode, mode == "cga" ? 2.5 : 1.25);
    (void)mouse_driver_reset();
    std::puts("ready");
    std::fflush(stdout);
    int column = 2;
    std::uint16_t reported_buttons = 0;
    for (;;) {
        if (!picture_path.empty()) write_screen_picture(picture_path);
        if (wait_for_input() == WaitOutcome::quit_requested) {
            std::puts("quit");
            return 0;
        }
        while (keyboard_key_waiting()) {
            const BiosKeyWord word = keyboard_bios_read_key();
            report("key %04X\n", word);
            if (word == BIOS_KEY_ESC) return 0;
            const std::uint8_t character = key_word_character(word);
            if (character >= ' ' && column < 78) write_text({6, column++}, std::string_view(reinterpret_cast<const char*>(&character), 1), 0x0F);
        }
        for (MouseState state = mouse_driver_state(); state.buttons != reported_buttons; state = mouse_driver_state()) {
            reported_buttons = state.buttons;
            report("buttons %u\n", reported_buttons);
        }
        const MouseMotion motion = mouse_driver_motion();
        if (motion.dx != 0 || motion.dy != 0) {
            std::printf("motion %d %d\n", motion.dx, motion.dy);
            std::fflush(stdout);
        }
    }
}
