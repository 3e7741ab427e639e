// A scripted machine in a graphics mode, for the tests of the PC layer, and small helpers that state expected
// pixels in the tests' own terms.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/pc/graphics_library.h"
#include "platform/pc/video.h"
#include "support/scripted_machine.h"

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

inline const char* mode_name(VideoMode mode) {
    switch (mode) {
    case VideoMode::cga: return "CGA";
    case VideoMode::ega: return "EGA";
    case VideoMode::hercules: return "Hercules";
    case VideoMode::start_up: return "start-up";
    }
    return "?";
}

inline int graphics_mode_number(VideoMode mode) {
    switch (mode) {
    case VideoMode::cga: return GRAPHICS_MODE_CGA;
    case VideoMode::ega: return GRAPHICS_MODE_EGA;
    case VideoMode::hercules: return GRAPHICS_MODE_HERCULES;
    case VideoMode::start_up: return GRAPHICS_MODE_START_UP;
    }
    return 0;
}

// The pixels of the screen whose colour is not 0.
inline PixelSet lit_pixels(const ScriptedMachine& machine) {
    const ScreenImage screen = machine.pixels();
    PixelSet lit;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.color_at(x, y) != 0) lit.insert({x, y});
    return lit;
}

class MachineInMode : public ::testing::TestWithParam<VideoMode> {
protected:
    void SetUp() override { ASSERT_NE(graphics_set_video_mode(graphics_mode_number(GetParam())), 0); }
    ScriptedMachine machine_;
};

inline std::string mode_test_name(const ::testing::TestParamInfo<VideoMode>& info) { return mode_name(info.param); }

#define ON_ALL_THREE_ADAPTERS(fixture)                                                                            \
    INSTANTIATE_TEST_SUITE_P(Adapters, fixture, ::testing::Values(VideoMode::cga, VideoMode::ega, VideoMode::hercules), \
                             mode_test_name)
