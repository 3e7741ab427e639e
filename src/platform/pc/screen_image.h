// The screen as it shows now: the displayed page of the current mode as one colour number per pixel, with the
// colour that each number shows. The window presents it and the scripted machine reads it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr int SCREEN_PALETTE_SIZE = 16;

struct ScreenImage {
    int width = 0;   // 0 in the start-up mode, when no screen is shown
    int height = 0;
    std::vector<std::uint8_t> colors;  // row by row; 0..15 on EGA, 0 or 1 on CGA and Hercules
    std::array<Rgb, SCREEN_PALETTE_SIZE> palette{};

    [[nodiscard]] int color_at(int x, int y) const { return colors[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] Rgb rgb_at(int x, int y) const { return palette[colors[static_cast<std::size_t>(y) * width + x]]; }
};

[[nodiscard]] ScreenImage capture_screen();
