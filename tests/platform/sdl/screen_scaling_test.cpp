// The screen's place in the window, worked out by hand: the largest picture of the screen's shape, and the
// whole enlargement factors that reach its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

namespace {

constexpr Rgb WHITE{255, 255, 255};
constexpr std::uint32_t OPAQUE = 0xFF000000u;

ScreenImage screen_of(int width, int height, std::vector<std::uint8_t> colors) {
    ScreenImage screen;
    screen.width = width;
    screen.height = height;
    screen.colors = std::move(colors);
    screen.palette[1] = WHITE;
    screen.palette[2] = {0x12, 0x34, 0x56};
    return screen;
}

// The picture of the screen, one word more on each row than it needs, to show that the pitch is kept to.
std::vector<std::uint32_t> picture_of(const ScreenImage& screen, const ScreenScaling& scaling) {
    const auto pitch = static_cast<std::size_t>(scaling.shown.width) + 1;
    std::vector<std::uint32_t> pixels(pitch * static_cast<std::size_t>(scaling.shown.height), 0);
    draw_scaled_screen(screen, scaling, pixels.data(), pitch);
    std::vector<std::uint32_t> picture;
    for (std::size_t row = 0; row < static_cast<std::size_t>(scaling.shown.height); ++row)
        picture.insert(picture.end(), pixels.begin() + static_cast<std::ptrdiff_t>(row * pitch),
                       pixels.begin() + static_cast<std::ptrdiff_t>(row * pitch + pitch - 1));
    return picture;
}

// Worked by hand: a picture pixel's centre at (i + 1/2) / shown of the way, on the enlarged screen u = that x
// enlarged - 1/2, in 256ths rounded; the two enlarged pixels about it are blended, rounding to the nearest.
TEST(ScreenScaling, EnlargesSharplyAndShrinksLinearlyThroughThePalette) {
    const struct {
        const char* what;
        ScreenImage screen;
        ScreenScaling scaling;
        std::vector<std::uint32_t> picture;
    } cases[] = {
        {"twice the size: every pixel a sharp block of 2 x 2", screen_of(2, 1, {1, 2}), {4, 2, {0, 0, 4, 2}},
         {0xFFFFFFFF, 0xFFFFFFFF, 0xFF123456, 0xFF123456, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF123456, 0xFF123456}},
        // u = 1/6 x 4 - 1/2 = 1/6: both enlarged pixels black; u = 3/2: half of each; u = 17/6: both white.
        {"4 enlarged pixels onto 3", screen_of(2, 1, {0, 1}), {4, 1, {0, 0, 3, 1}},
         {OPAQUE | 0x000000, OPAQUE | 0x808080, OPAQUE | 0xFFFFFF}},
        // Down the 3 rows of a 1 x 3 screen enlarged to 6 and shrunk to 4: u = 1/4, 7/4, 13/4, 19/4, so the
        // second picture row takes 3/4 (192/256) of enlarged row 2, which is screen row 1.
        {"6 enlarged rows onto 4", screen_of(1, 3, {0, 1, 0}), {1, 6, {0, 0, 1, 4}},
         {OPAQUE | 0x000000, OPAQUE | 0xBFBFBF, OPAQUE | 0xBFBFBF, OPAQUE | 0x000000}},
        {"both ways at once", screen_of(2, 2, {1, 0, 0, 0}), {4, 4, {0, 0, 3, 3}},
         {OPAQUE | 0xFFFFFF, OPAQUE | 0x808080, OPAQUE | 0x000000,
          OPAQUE | 0x808080, OPAQUE | 0x404040, OPAQUE | 0x000000,
          OPAQUE | 0x000000, OPAQUE | 0x000000, OPAQUE | 0x000000}},
        {"an enlargement that is no whole multiple draws nothing", screen_of(2, 1, {1, 1}), {3, 1, {0, 0, 3, 1}},
         {0, 0, 0}},
    };
    for (const auto& wanted : cases) EXPECT_EQ(picture_of(wanted.screen, wanted.scaling), wanted.picture) << wanted.what;
}

}  // namespace
