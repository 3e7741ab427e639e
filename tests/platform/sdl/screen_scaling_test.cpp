// The screen's place in the window, worked out by hand: the largest picture of the screen's shape, and the
// whole enlargement factors that reach its size.
#include <gtest/gtest.h>

#include "platform/sdl/screen_scaling.h"

namespace {

TEST(ScreenScaling, FitsTheScreensShapeAndEnlargesByWholeFactorsToAtLeastThatSize) {
    const struct {
        VideoMode mode;
        int window_width, window_height;
        WindowRectangle shown;
        int enlarged_width, enlarged_height;
    } cases[] = {
        {VideoMode::ega, 1280, 1024, {0, 74, 1280, 875}, 1280, 1050},        // 350 x 1.25 x 2 = 875
        {VideoMode::cga, 1280, 1024, {0, 12, 1280, 1000}, 1280, 1000},       // 200 x 2.5 x 2 = 1000
        {VideoMode::hercules, 1280, 1024, {0, 125, 1280, 773}, 1440, 1044},  // 348 x 1.25 x 1280 / 720 = 773.3
        {VideoMode::ega, 800, 1200, {0, 326, 800, 547}, 1280, 700},
        {VideoMode::ega, 300, 200, {3, 0, 293, 200}, 640, 350},  // smaller than the screen: only shrunk
    };
    for (const auto& wanted : cases) {
        const ScreenGeometry geometry = screen_geometry_of(wanted.mode);
        const ScreenScaling scaling = scale_screen_to_window(geometry.width, geometry.height, pixel_aspect_of(wanted.mode),
                                                             wanted.window_width, wanted.window_height);
        EXPECT_EQ(scaling.shown, wanted.shown) << wanted.window_width << "x" << wanted.window_height;
        EXPECT_EQ(scaling.enlarged_width, wanted.enlarged_width);
        EXPECT_EQ(scaling.enlarged_height, wanted.enlarged_height);
    }
}

}  // namespace
