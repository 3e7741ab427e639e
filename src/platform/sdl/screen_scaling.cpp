#include "platform/sdl/screen_scaling.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CGA_PIXEL_ASPECT = 2.5;
constexpr double PIXEL_ASPECT = 1.25;

int whole_factor_reaching(int size, int wanted) { return std::max(1, (wanted + size - 1) / size); }

}  // namespace

double pixel_aspect_of(VideoMode mode) { return mode == VideoMode::cga ? CGA_PIXEL_ASPECT : PIXEL_ASPECT; }

ScreenScaling scale_screen_to_window(int screen_width, int screen_height, double pixel_aspect, int window_width,
                                     int window_height) {
    ScreenScaling scaling;
    if (screen_width <= 0 || screen_height <= 0 || window_width <= 0 || window_height <= 0) return scaling;
    const double shown_height_per_width = screen_height * pixel_aspect / screen_width;
    int width = window_width;
    auto height = static_cast<int>(std::lround(width * shown_height_per_width));
    if (height > window_height) {
        height = window_height;
        width = static_cast<int>(std::lround(height / shown_height_per_width));
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    scaling.shown = {(window_width - width) / 2, (window_height - height) / 2, width, height};
    scaling.enlarged_width = screen_width * whole_factor_reaching(screen_width, width);
    scaling.enlarged_height = screen_height * whole_factor_reaching(screen_height, height);
    return scaling;
}
