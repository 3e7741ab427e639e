#include "platform/sdl/screen_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double CGA_PIXEL_ASPECT = 2.5;
constexpr double PIXEL_ASPECT = 1.25;

constexpr int WEIGHT_ONE = 256;

int whole_factor_reaching(int size, int wanted) { return std::max(1, (wanted + size - 1) / size); }

// Where a pixel of the picture samples the screen along one axis: the two screen pixels under the nearest
// enlarged pixels, and the second one's weight.
struct Sample {
    int first = 0;
    int second = 0;
    int weight = 0;
};

// The centre of picture pixel i lies at (i + 1/2) / shown of the way across, which is that times enlarged, less
// a half, from the first enlarged pixel's centre. It is worked out in single precision and then rounded to
// 256ths, as linear texture filtering works it out, so that the picture is the one such filtering shows.
std::vector<Sample> samples_along(int shown, int enlarged, int screen) {
    std::vector<Sample> samples(static_cast<std::size_t>(shown));
    const int factor = enlarged / screen;
    for (int i = 0; i < shown; ++i) {
        const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(shown);
        const float centre = across * static_cast<float>(enlarged) - 0.5f;
        const long in_256ths = std::max(0L, std::lrintf(centre * static_cast<float>(WEIGHT_ONE)));
        const long pixel = std::min<long>(in_256ths / WEIGHT_ONE, enlarged - 1);
        const long next = std::min<long>(pixel + 1, enlarged - 1);
        Sample& sample = samples[static_cast<std::size_t>(i)];
        sample.first = static_cast<int>(pixel / factor);
        sample.second = static_cast<int>(next / factor);
        sample.weight = sample.first == sample.second ? 0 : static_cast<int>(in_256ths % WEIGHT_ONE);
    }
    return samples;
}

// a and b weighted by 256ths, rounded to the nearest, as a texture unit blends its 8-bit channels.
constexpr int blend(int a, int b, int weight) { return (a * (WEIGHT_ONE - weight) + b * weight + WEIGHT_ONE / 2) >> 8; }

// One screen row sampled across: the channels of each picture column.
struct SampledRow {
    int screen_row = -1;
    std::vector<std::array<std::uint8_t, 3>> channels;
};

void sample_row(const ScreenImage& screen, int row, const std::vector<Sample>& across, SampledRow& sampled) {
    sampled.screen_row = row;
    sampled.channels.resize(across.size());
    const std::uint8_t* colors = screen.colors.data() + static_cast<std::size_t>(row) * screen.width;
    for (std::size_t i = 0; i < across.size(); ++i) {
        const Sample& sample = across[i];
        const Rgb a = screen.palette[colors[sample.first] & 0x0F];
        const Rgb b = screen.palette[colors[sample.second] & 0x0F];
        sampled.channels[i] = {static_cast<std::uint8_t>(blend(a.red, b.red, sample.weight)),
                               static_cast<std::uint8_t>(blend(a.green, b.green, sample.weight)),
                               static_cast<std::uint8_t>(blend(a.blue, b.blue, sample.weight))};
    }
}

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

void draw_scaled_screen(const ScreenImage& screen, const ScreenScaling& scaling, std::uint32_t* pixels,
                        std::size_t row_pitch) {
    const int width = scaling.shown.width, height = scaling.shown.height;
    if (screen.width <= 0 || screen.height <= 0 || width <= 0 || height <= 0 ||
        screen.colors.size() != static_cast<std::size_t>(screen.width) * screen.height ||
        scaling.enlarged_width < screen.width || scaling.enlarged_width % screen.width != 0 ||
        scaling.enlarged_height < screen.height || scaling.enlarged_height % screen.height != 0)
        return;
    const std::vector<Sample> across = samples_along(width, scaling.enlarged_width, screen.width);
    const std::vector<Sample> down = samples_along(height, scaling.enlarged_height, screen.height);
    // Picture rows run down the screen, so the two sampled rows are kept and reused while they serve.
    std::array<SampledRow, 2> rows;
    const auto sampled = [&](int screen_row) -> const SampledRow& {
        for (const SampledRow& row : rows)
            if (row.screen_row == screen_row) return row;
        SampledRow& stale = rows[0].screen_row < rows[1].screen_row ? rows[0] : rows[1];
        sample_row(screen, screen_row, across, stale);
        return stale;
    };
    for (int y = 0; y < height; ++y) {
        const Sample& sample = down[static_cast<std::size_t>(y)];
        const SampledRow& upper = sampled(sample.first);
        const SampledRow& lower = sampled(sample.second);
        const int weight = sample.weight;
        std::uint32_t* out = pixels + static_cast<std::size_t>(y) * row_pitch;
        for (int x = 0; x < width; ++x) {
            const auto& a = upper.channels[static_cast<std::size_t>(x)];
            const auto& b = lower.channels[static_cast<std::size_t>(x)];
            const auto red = static_cast<std::uint32_t>(blend(a[0], b[0], weight));
            const auto green = static_cast<std::uint32_t>(blend(a[1], b[1], weight));
            const auto blue = static_cast<std::uint32_t>(blend(a[2], b[2], weight));
            out[x] = 0xFF000000u | red << 16 | green << 8 | blue;
        }
    }
}
