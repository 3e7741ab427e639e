// A scripted machine showing one of the three adapters with the display state that start-up gives it (adapter
// code, map clip window, colour variables), and small helpers that state expected pixels in the tests' terms.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/map_frame.h"
#include "common/display/map_text.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/screen_image.h"
#include "support/scripted_machine.h"

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

inline const char* adapter_name(Adapter adapter) {
    switch (adapter) {
    case Adapter::cga: return "CGA";
    case Adapter::ega: return "EGA";
    case Adapter::hercules: return "Hercules";
    }
    return "?";
}

inline int graphics_mode_of(Adapter adapter) {
    switch (adapter) {
    case Adapter::cga: return GRAPHICS_MODE_CGA;
    case Adapter::ega: return GRAPHICS_MODE_EGA;
    case Adapter::hercules: return GRAPHICS_MODE_HERCULES;
    }
    return 0;
}

// The adapter's mode set, and the display state as start-up leaves it.
inline void start_display(Adapter adapter) {
    ASSERT_NE(graphics_set_video_mode(graphics_mode_of(adapter)), 0);
    adapter_code = adapter;
    set_map_clip_window();
    set_ui_colors();
    map_text_size = TextSize::normal;
    map_text_color = color_bright_white;
}

// The lit colour: 15 on EGA, 1 on the two-colour screens.
inline int lit_color() { return adapter_is_ega() ? 15 : 1; }

inline PixelSet pixels_not_of_color(const ScreenImage& screen, int color) {
    PixelSet found;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.color_at(x, y) != color) found.insert({x, y});
    return found;
}

inline PixelSet lit_pixels(const ScriptedMachine& machine) { return pixels_not_of_color(machine.pixels(), 0); }

struct Stroke {
    int x1, y1, x2, y2;
};

// The pixels of the strokes as the graphics library draws them, on a cleared screen that is cleared again.
inline PixelSet library_strokes(const ScriptedMachine& machine, const std::vector<Stroke>& strokes) {
    graphics_clear_screen();
    graphics_set_color(15);
    for (const Stroke& stroke : strokes) {
        graphics_move_to(stroke.x1, stroke.y1);
        graphics_line_to(stroke.x2, stroke.y2);
    }
    const PixelSet pixels = lit_pixels(machine);
    graphics_clear_screen();
    return pixels;
}

// The pixels in which two screens differ.
inline PixelSet changed_pixels(const ScreenImage& before, const ScreenImage& after) {
    PixelSet changed;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
            if (before.color_at(x, y) != after.color_at(x, y)) changed.insert({x, y});
    return changed;
}

class OnAdapter : public ::testing::TestWithParam<Adapter> {
protected:
    void SetUp() override { start_display(GetParam()); }
    ScriptedMachine machine_;
};

inline std::string adapter_test_name(const ::testing::TestParamInfo<Adapter>& info) { return adapter_name(info.param); }

#define ON_ALL_THREE_ADAPTERS(fixture)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Adapters, fixture, ::testing::Values(Adapter::cga, Adapter::ega, Adapter::hercules), \
                             adapter_test_name)
