// How the screen fills the window: a pixel shown 1.25 times as high as wide (2.5 times on CGA's 640 x 200), so
// that circles are round; the largest picture of that shape that fits the window, in its middle. To be sharp and
// even, the screen is first enlarged by whole factors with nearest neighbour to at least that size, and the
// enlarged picture is then shrunk linearly onto it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pc/screen_image.h"
#include "platform/pc/video.h"

struct WindowRectangle {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowRectangle&, const WindowRectangle&) = default;
};

struct ScreenScaling {
    int enlarged_width = 0;   // the screen's width times a whole factor
    int enlarged_height = 0;  // the screen's height times a whole factor
    WindowRectangle shown;    // where the enlarged picture is shrunk to
};

[[nodiscard]] double pixel_aspect_of(VideoMode mode);

[[nodiscard]] ScreenScaling scale_screen_to_window(int screen_width, int screen_height, double pixel_aspect,
                                                   int window_width, int window_height);

// The picture of the screen that fills scaling.shown, as 0xFFRRGGBB words, row by row, row_pitch words from
// one row to the next (shown.x and shown.y are the caller's). The screen's colours go through its palette and
// are enlarged with nearest neighbour; each pixel of the picture is then sampled at its centre between the
// four nearest pixels of the enlarged screen, weighted by their distance in 256ths, the edge pixels standing
// in beyond the edge. Nothing is drawn when the scaling does not fit the screen.
void draw_scaled_screen(const ScreenImage& screen, const ScreenScaling& scaling, std::uint32_t* pixels,
                        std::size_t row_pitch);
